#pragma once
// Reads binary files field by field (see FileBase for the format language).

#include "util/FileBase.h"

namespace util {

class FileReader : public FileBase {
 public:
  using FileBase::FileBase;

  // Opens for binary reading; null when the file cannot be opened. The caller deletes.
  static FileReader* open(const char* path, Endianness endianness);

  // Up to `count` bytes; fewer at the end of the file, -1 on a read error.
  int readBytes(int count, void* buffer);

  // Reads each field into the storage of the next pointer argument (of the field's size)
  // and converts it to host order. Returns the tokens completed, skips included; stops at
  // the first that fails, leaving the rest of the storage untouched.
  int readFields(const char* format, ...);

  // A NUL-terminated string as a new C string (free() it); null when the file ends or
  // fails before the NUL. The bytes read stay consumed either way.
  char* readString();
};

}  // namespace util
