#include "plg/PluginInfo.h"

#include <cstring>

namespace plg {

namespace {

void copyText(char (&field)[PluginInfo::TEXT_SIZE], const char* text) {
  const std::size_t length = text ? strnlen(text, PluginInfo::TEXT_SIZE - 1) : 0;
  std::memcpy(field, text ? text : "", length);
  field[length] = '\0';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void PluginInfo::setName(const char* text) {
  copyText(name, text);
}
void PluginInfo::setVendor(const char* text) {
  copyText(vendor, text);
}
void PluginInfo::setEmail(const char* text) {
  copyText(email, text);
}
void PluginInfo::setUrl(const char* text) {
  copyText(url, text);
}

bool PluginInfo::setClassId(const char* text) {
  constexpr std::size_t kGroupDigits = 8;
  constexpr std::size_t kTextLength = 4 * kGroupDigits + 3;
  if (!text || strnlen(text, kTextLength + 1) != kTextLength) {
    return false;
  }
  std::uint32_t words[4] = {};
  for (std::size_t group = 0; group < 4; ++group) {
    const char* digits = text + group * (kGroupDigits + 1);
    if (group < 3 && digits[kGroupDigits] != '-') {
      return false;
    }
    for (std::size_t i = 0; i < kGroupDigits; ++i) {
      const int digit = hexDigit(digits[i]);
      if (digit < 0) {
        return false;
      }
      words[group] = words[group] << 4 | static_cast<std::uint32_t>(digit);
    }
  }
  std::memcpy(classId, words, sizeof classId);
  return true;
}

}  // namespace plg
