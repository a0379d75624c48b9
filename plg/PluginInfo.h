#pragma once
// What a plug-in class says about itself: names, identifiers, version, supported layouts and
// the sizes of its parameter and preset tables. Each plug-in class builds one on first use
// and keeps it for the life of the process.

#include <cstdint>

#include "plg/ChannelLayout.h"
#include "plg/Version.h"

namespace plg {

struct PluginInfo {
  static constexpr unsigned TEXT_SIZE = 256;

  char name[TEXT_SIZE] = "My Plugin";
  char vendor[TEXT_SIZE] = "My Company";
  char email[TEXT_SIZE] = "";
  char url[TEXT_SIZE] = "";
  // Four-character code, first character in the most significant byte.
  std::uint32_t uniqueId = 0;
  Version version{1, 0, 0};
  std::uint32_t classId[4] = {0, 0, 0, 0};
  const CHANNEL_LAYOUT* channelLayouts = nullptr;
  unsigned channelLayoutCount = 0;
  unsigned maxChannelCount = 2;
  unsigned parameterCount = 0;
  unsigned presetCount = 0;

  // Each keeps what fits, terminated; null gives the empty text.
  void setName(const char* text);
  void setVendor(const char* text);
  void setEmail(const char* text);
  void setUrl(const char* text);
  // Reads four groups of 8 hexadecimal digits joined by "-". On malformed text the class
  // identifier is left as it was and the result is false.
  bool setClassId(const char* text);
};

// 'abcd' as a 32-bit number, first character in the most significant byte.
constexpr std::uint32_t four_char_code(const char (&code)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

}  // namespace plg
