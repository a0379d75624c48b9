#include "util/FileWriter.h"

#include <cstdarg>
#include <cstring>

namespace util {

FileWriter* FileWriter::open(const char* path, Endianness endianness) {
  FILE* file = std::fopen(path, "wb");
  return file ? new FileWriter(file, endianness) : nullptr;
}

int FileWriter::writeBytes(int count, const void* data) {
  if (count <= 0) {
    return 0;
  }
  return static_cast<int>(std::fwrite(data, 1, count, getFile()));
}

int FileWriter::writeFields(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int completed = walkFormat(format, [&](int size) {
    unsigned char bytes[8];
    switch (size) {
      case 1: {
        auto value = static_cast<std::uint8_t>(va_arg(args, int));
        std::memcpy(bytes, &value, 1);
        break;
      }
      case 2: {
        auto value = convert16_(static_cast<std::uint16_t>(va_arg(args, int)));
        std::memcpy(bytes, &value, 2);
        break;
      }
      case 4: {
        auto value = convert32_(static_cast<std::uint32_t>(va_arg(args, int)));
        std::memcpy(bytes, &value, 4);
        break;
      }
      default: {
        auto value = convert64_(static_cast<std::uint64_t>(va_arg(args, std::int64_t)));
        std::memcpy(bytes, &value, 8);
        break;
      }
    }
    return std::fwrite(bytes, size, 1, getFile()) == 1;
  });
  va_end(args);
  return completed;
}

int FileWriter::writeString(const char* text) {
  return static_cast<int>(std::fwrite(text, 1, std::strlen(text) + 1, getFile()));
}

}  // namespace util
