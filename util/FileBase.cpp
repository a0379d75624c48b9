#include "util/FileBase.h"

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace util {

namespace {

template <typename T>
T identity(T value) {
  return value;
}

template <typename T>
T reverse(T value) {
  T result = 0;
  for (unsigned i = 0; i < sizeof(T); ++i) {
    result = static_cast<T>((result << 8) | (value & 0xFF));
    value = static_cast<T>(value >> 8);
  }
  return result;
}

}  // namespace

FileBase::FileBase(FILE* file, Endianness endianness) : file_(file) {
  const bool hostIsBig = std::endian::native == std::endian::big;
  if (hostIsBig == (endianness == Endianness::Big)) {
    convert16_ = &identity<std::uint16_t>;
    convert32_ = &identity<std::uint32_t>;
    convert64_ = &identity<std::uint64_t>;
  } else {
    convert16_ = &reverse<std::uint16_t>;
    convert32_ = &reverse<std::uint32_t>;
    convert64_ = &reverse<std::uint64_t>;
  }
}

FileBase::~FileBase() {
  if (file_) {
    std::fclose(file_);
  }
}

long FileBase::getPosition() const {
  return std::ftell(file_);
}

bool FileBase::seek(long offset, SeekOrigin origin) {
  return std::fseek(file_, offset, static_cast<int>(origin)) == 0;
}

FileBase::FormatToken FileBase::nextFormatToken(const char*& format) {
  if (format[0] == '%') {
    switch (format[1]) {
      case '1':
      case '2':
      case '4':
      case '8':
        format += 2;
        return {FormatToken::Field, format[-1] - '0'};
      default:
        return {FormatToken::End, 0};
    }
  }
  if (format[0] == '.' && format[1] >= '0' && format[1] <= '9') {
    char* end = nullptr;
    errno = 0;
    long count = std::strtol(format + 1, &end, 10);
    if (errno == ERANGE || count > INT_MAX) {
      return {FormatToken::End, 0};
    }
    format = end;
    return {FormatToken::Skip, static_cast<int>(count)};
  }
  return {FormatToken::End, 0};
}

}  // namespace util
