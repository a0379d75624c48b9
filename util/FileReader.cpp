#include "util/FileReader.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace util {

namespace {

template <typename T>
void convertInPlace(void* storage, T (*convert)(T)) {
  T value;
  std::memcpy(&value, storage, sizeof value);
  value = convert(value);
  std::memcpy(storage, &value, sizeof value);
}

}  // namespace

FileReader* FileReader::open(const char* path, Endianness endianness) {
  FILE* file = std::fopen(path, "rb");
  return file ? new FileReader(file, endianness) : nullptr;
}

int FileReader::readBytes(int count, void* buffer) {
  int total = 0;
  while (total < count) {
    std::size_t read = std::fread(static_cast<char*>(buffer) + total, 1, count - total, getFile());
    if (std::ferror(getFile())) {
      return -1;
    }
    total += static_cast<int>(read);
    if (std::feof(getFile()) || read == 0) {
      break;
    }
  }
  return total;
}

int FileReader::readFields(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int completed = walkFormat(format, [&](int size) {
    // Read into a local first: a short read must leave the caller's storage untouched.
    unsigned char field[8];
    if (std::fread(field, size, 1, getFile()) != 1) {
      return false;
    }
    switch (size) {
      case 2:
        convertInPlace(field, convert16_);
        break;
      case 4:
        convertInPlace(field, convert32_);
        break;
      case 8:
        convertInPlace(field, convert64_);
        break;
    }
    std::memcpy(va_arg(args, void*), field, size);
    return true;
  });
  va_end(args);
  return completed;
}

char* FileReader::readString() {
  // Bytes gather in a small buffer and go to the heap 256 at a time.
  constexpr std::size_t chunk = 256;
  char buffer[chunk];
  std::size_t buffered = 0;
  char* heap = nullptr;
  std::size_t heapLength = 0;
  for (;;) {
    int c = std::fgetc(getFile());
    if (c == EOF) {
      std::free(heap);
      return nullptr;
    }
    if (c == '\0') {
      break;
    }
    buffer[buffered++] = static_cast<char>(c);
    if (buffered == chunk) {
      char* grown = static_cast<char*>(std::realloc(heap, heapLength + chunk));
      if (!grown) {
        std::free(heap);
        return nullptr;
      }
      heap = grown;
      std::memcpy(heap + heapLength, buffer, chunk);
      heapLength += chunk;
      buffered = 0;
    }
  }
  char* result = static_cast<char*>(std::realloc(heap, heapLength + buffered + 1));
  if (!result) {
    std::free(heap);
    return nullptr;
  }
  std::memcpy(result + heapLength, buffer, buffered);
  result[heapLength + buffered] = '\0';
  return result;
}

}  // namespace util
