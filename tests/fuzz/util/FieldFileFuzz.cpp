// Fuzz target: binary field files read by util::FileReader, the format language included.
//
// Input: one byte whose lowest bit picks the byte order (set: little-endian), then a command
// text up to the first NUL, then the file's bytes (written to one private file and opened with
// FileReader::open, as scripts open files). The commands, separated by ';', run in order:
// "s" reads a string, "b<n>" reads n bytes (n may be negative), "@<n>" seeks to offset n, "p"
// asks the position, and anything else is a format handed to readFields whole.
//
// Known limits: a format is cut to kMaxFormat characters and gets kMaxFormat / 2 pointers,
// enough for every field token it can hold ("%1" is the shortest); at most kMaxCommands run.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tests/fuzz/support/InputFile.h"
#include "util/FileReader.h"

namespace {

constexpr std::size_t kMaxFormat = 64;
constexpr std::size_t kMaxCommands = 64;
constexpr int kMaxBytes = 4096;

using Field = std::array<unsigned char, 8>;

template <std::size_t... I>
void readFormat(util::FileReader& reader, std::string const& format, std::array<Field, sizeof...(I)>& fields,
                std::index_sequence<I...>) {
  reader.readFields(format.c_str(), fields[I].data()...);
}

void run(util::FileReader& reader, std::string_view command) {
  std::string const text(command.substr(0, kMaxFormat));
  long const number = text.size() > 1 ? std::strtol(text.c_str() + 1, nullptr, 10) : 0;
  if (text == "s") {
    std::free(reader.readString());
  } else if (text == "p") {
    reader.getPosition();
  } else if (!text.empty() && text[0] == 'b') {
    static std::array<unsigned char, kMaxBytes> bytes;
    reader.readBytes(static_cast<int>(std::max<long>(-kMaxBytes, std::min<long>(number, kMaxBytes))),
                     bytes.data());
  } else if (!text.empty() && text[0] == '@') {
    reader.seek(number, util::FileBase::SeekOrigin::Beginning);
  } else {
    std::array<Field, kMaxFormat / 2> fields;
    readFormat(reader, text, fields, std::make_index_sequence<kMaxFormat / 2>());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::discard_log_lines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  auto const endianness = data[0] & 1 ? util::Endianness::Little : util::Endianness::Big;
  std::string_view rest(reinterpret_cast<char const*>(data) + 1, size - 1);
  std::size_t const end = rest.find('\0');
  std::string_view commands = rest.substr(0, end);
  std::string_view const file = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  std::unique_ptr<util::FileReader> reader(util::FileReader::open(
      test::write_input_file(reinterpret_cast<uint8_t const*>(file.data()), file.size()), endianness));
  if (!reader) {
    std::abort();
  }
  for (std::size_t count = 0; count < kMaxCommands && !commands.empty(); ++count) {
    std::size_t const separator = commands.find(';');
    run(*reader, commands.substr(0, separator));
    commands = separator == std::string_view::npos ? std::string_view() : commands.substr(separator + 1);
  }
  return 0;
}
