#pragma once
// A binary file whose numbers are stored in a chosen byte order, and the small format
// language that FileReader::readFields and FileWriter::writeFields share:
//   "%1" "%2" "%4" "%8"  a field of that many bytes;
//   ".N"                 skip N bytes (N decimal, within int range);
//   anything else ends the format (malformed tokens end it early).

#include <cstdint>
#include <cstdio>

namespace util {

enum class Endianness { Big = 0, Little = 1 };

class FileBase {
 public:
  enum class SeekOrigin { Beginning = SEEK_SET, Current = SEEK_CUR, End = SEEK_END };

  // Takes ownership of an open stream (closed by the destructor; may be null).
  FileBase(FILE* file, Endianness endianness);
  virtual ~FileBase();
  FileBase(const FileBase&) = delete;
  FileBase& operator=(const FileBase&) = delete;

  long getPosition() const;
  bool seek(long offset, SeekOrigin origin);

 protected:
  FILE* getFile() const { return file_; }

  // Runs `format`: skips seek forward, and a field of n bytes is handed to field(n), which answers whether
  // it was read or written. Returns the tokens completed, stopping at the first that fails.
  template <typename Field>
  int walkFormat(const char* format, Field&& field) {
    int completed = 0;
    for (FormatToken token = nextFormatToken(format); token.kind != FormatToken::End;
         token = nextFormatToken(format)) {
      const bool done =
          token.kind == FormatToken::Skip ? seek(token.size, SeekOrigin::Current) : field(token.size);
      if (!done) {
        break;
      }
      ++completed;
    }
    return completed;
  }

  // Between the file's byte order and the host's, both ways; bound once per file.
  std::uint16_t (*convert16_)(std::uint16_t);
  std::uint32_t (*convert32_)(std::uint32_t);
  std::uint64_t (*convert64_)(std::uint64_t);

 private:
  struct FormatToken {
    enum Kind { End, Field, Skip } kind;
    int size;  // field bytes or skipped bytes
  };
  // Reads one token and moves `format` past it; malformed text reads as End.
  static FormatToken nextFormatToken(const char*& format);

  FILE* file_;
};

}  // namespace util
