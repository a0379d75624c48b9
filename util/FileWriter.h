#pragma once
// Writes binary files field by field (see FileBase for the format language).

#include "util/FileBase.h"

namespace util {

class FileWriter : public FileBase {
 public:
  using FileBase::FileBase;

  // Creates or truncates the file for binary writing; null on failure. The caller deletes.
  static FileWriter* open(const char* path, Endianness endianness);

  // The number of bytes written.
  int writeBytes(int count, const void* data);

  // Fields of 1, 2 and 4 bytes take an int argument (its low bytes), fields of 8 bytes a
  // std::int64_t; each is written in the file's byte order. Returns the tokens completed,
  // skips included, stopping at the first that fails.
  int writeFields(const char* format, ...);

  // The text and its NUL; returns the bytes written.
  int writeString(const char* text);
};

}  // namespace util
