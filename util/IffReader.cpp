#include "util/IffReader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "util/FileReader.h"
#include "util/Log.h"

namespace util {

namespace {

constexpr std::uint32_t FORM = 0x464F524D;
constexpr std::uint32_t LWO2 = 0x4C574F32;

bool malformed(const char* path, const char* problem) {
  if (Log::getReportingLevel() >= LOG_LEVEL_WARNING) {
    Log(LOG_LEVEL_WARNING).getOutputStream() << "IffReader::parse: " << problem << " in \"" << path << "\".";
  }
  return false;
}

// The bytes from the current position to the end of the file.
long bytesLeft(FileReader& reader) {
  long position = reader.getPosition();
  if (position < 0 || !reader.seek(0, FileBase::SeekOrigin::End)) {
    return -1;
  }
  long end = reader.getPosition();
  return reader.seek(position, FileBase::SeekOrigin::Beginning) ? end - position : -1;
}

bool skip(FileReader& reader, std::uint32_t count) {
  return reader.seek(static_cast<long>(count), FileBase::SeekOrigin::Current);
}

}  // namespace

bool IffReader::parse(const char* path, iffreader_callback callback, void* userData) {
  std::unique_ptr<FileReader> reader(FileReader::open(path, Endianness::Big));
  if (!reader) {
    return false;
  }
  std::uint32_t id = 0;
  std::uint32_t formSize = 0;
  std::uint32_t formType = 0;
  if (reader->readFields("%4%4", &id, &formSize) != 2 || id != FORM || formSize < 4) {
    return malformed(path, "no FORM header");
  }
  if (reader->readFields("%4", &formType) != 1 || formType != LWO2) {
    return malformed(path, "form type is not LWO2");
  }

  std::uint32_t remaining = formSize - 4;
  while (remaining >= 8) {
    std::uint32_t size = 0;
    if (reader->readFields("%4%4", &id, &size) != 2) {
      return malformed(path, "truncated chunk header");
    }
    remaining -= 8;
    if (size > remaining) {
      size = remaining;
    }

    int action = callback(id, nullptr, size, userData);
    if (action == static_cast<int>(Action::GetChunkData)) {
      // A chunk longer than the file can never be read whole; refuse it before allocating.
      long left = bytesLeft(*reader);
      if (left < 0 || static_cast<std::uint64_t>(left) < size) {
        return malformed(path, "chunk runs past the end of the file");
      }
      // Never null, even for an empty chunk: null data marks the first call.
      std::vector<unsigned char> data(size > 0 ? size : 1);
      if (reader->readBytes(static_cast<int>(size), data.data()) != static_cast<int>(size)) {
        return malformed(path, "chunk runs past the end of the file");
      }
      if (callback(id, data.data(), size, userData) == static_cast<int>(Action::Fail)) {
        return false;
      }
    } else if (action == static_cast<int>(Action::Success) || action == static_cast<int>(Action::SkipChunk)) {
      if (!skip(*reader, size)) {
        return false;
      }
    } else {
      return false;
    }

    if (size % 2 == 1) {
      ++size;
      if (!skip(*reader, 1)) {
        return false;
      }
    }
    // A pad byte after a clipped chunk lies beyond an odd-sized form; do not wrap around.
    remaining -= std::min(size, remaining);
  }
  return true;
}

}  // namespace util
