#include "tests/fuzz/support/InputFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/Log.h"

namespace test {

namespace {

void discardLine(util::LogLevel, char const*, std::size_t) {}

// Memory-backed when the system has /dev/shm: on a disk file system, truncating a file that holds
// data and writing it again forces it out to the disk, and that would cost more than the input.
std::filesystem::path inputDirectory() {
  std::error_code ignored;
  return std::filesystem::is_directory("/dev/shm", ignored) ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::temp_directory_path();
}

// Never destroyed: the removal at exit, registered first, would otherwise run after the
// string's destructor.
std::string const& inputPath() {
  static std::string const& path = *new std::string([] {
    std::string pattern = (inputDirectory() / "zuva-fuzz-input-XXXXXX").string();
    int const descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
      std::abort();
    }
    close(descriptor);
    std::atexit([] { std::remove(inputPath().c_str()); });
    return pattern;
  }());
  return path;
}

}  // namespace

char const* write_input_file(std::uint8_t const* data, std::size_t size) {
  std::string const& path = inputPath();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
    std::abort();
  }
  return path.c_str();
}

void discard_log_lines() {
  util::Log::setSink(discardLine);
}

}  // namespace test
