#include "util/CString.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace util {

CString::CString(const char* text) : text_(text ? strdup(text) : nullptr) {}

CString::CString(const CString& other) : CString(other.text_) {}

CString::CString(CString&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}

CString& CString::operator=(CString other) noexcept {
  std::swap(text_, other.text_);
  return *this;
}

CString::~CString() {
  std::free(text_);
}

unsigned CString::getLength() const {
  return text_ ? static_cast<unsigned>(std::strlen(text_)) : 0;
}

bool CString::operator==(const CString& other) const {
  if (!text_ || !other.text_) {
    return text_ == other.text_;
  }
  return std::strcmp(text_, other.text_) == 0;
}

bool CString::operator<(const CString& other) const {
  if (!text_ || !other.text_) {
    return !text_ && other.text_;
  }
  return std::strcmp(text_, other.text_) < 0;
}

}  // namespace util
