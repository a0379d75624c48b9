#pragma once
// An owned C string (possibly null), for values that pass through C-style interfaces.

namespace util {

class CString {
 public:
  CString() = default;
  CString(const char* text);
  CString(const CString& other);
  CString(CString&& other) noexcept;
  CString& operator=(CString other) noexcept;
  ~CString();

  const char* getCString() const { return text_; }
  // 0 for null.
  unsigned getLength() const;

  // Null equals only null, and orders before any text.
  bool operator==(const CString& other) const;
  bool operator<(const CString& other) const;

 private:
  char* text_ = nullptr;
};

}  // namespace util
