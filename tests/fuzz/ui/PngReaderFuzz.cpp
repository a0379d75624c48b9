// Fuzz target: PNG files decoded by ui::ImageReaderPng. The input is the file's bytes, written to
// one private file (the reader takes only a path); an image that comes back is released again.
//
// Every chunk's CRC is recomputed before the file is written: libpng refuses a critical chunk
// whose CRC does not match, so most mutations would otherwise end at the first damaged chunk.
// Inputs with wrong CRCs are still read, through their truncated or unparseable chunks.
//
// Known limits: libpng is the system's, built without coverage hooks, so the fuzzer is guided
// by the reader's own code alone.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/support/InputFile.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ImageReaderPng.h"
#include "util/Ref.h"

namespace {

constexpr std::size_t kSignatureSize = 8;

std::uint32_t readWord(std::uint8_t const* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

void writeWord(std::uint8_t* bytes, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
  }
}

// Walks the chunks after the signature (length, type, data, CRC) as far as they fit the file.
void fixChecksums(std::vector<std::uint8_t>& file) {
  std::size_t at = kSignatureSize;
  while (file.size() - at >= 12 && readWord(&file[at]) <= file.size() - at - 12) {
    std::uint32_t const length = readWord(&file[at]);
    std::uint8_t* const typeAndData = &file[at + 4];
    writeWord(typeAndData + 4 + length,
              static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typeAndData, 4 + length)));
    at += 12 + length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::discard_log_lines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  std::vector<std::uint8_t> file(data, data + size);
  if (file.size() >= kSignatureSize) {
    fixChecksums(file);
  }
  ui::ImageReaderPng reader(test::write_input_file(file.data(), file.size()));
  reader.read();
  return 0;
}
