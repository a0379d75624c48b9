// Fuzz target: IFF chunk files walked by util::IffReader::parse. The input is the file's bytes,
// written to one private file (the reader takes only a path). The callback answers from the
// chunk's identifier, so inputs steer every answer: it asks for most chunks' data, skips some,
// succeeds on others and fails on a few, and reads every byte of the data it is given.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/support/InputFile.h"
#include "util/IffReader.h"

namespace {

using Action = util::IffReader::Action;

int onChunk(unsigned int chunkId, unsigned char const* data, unsigned int size, void* userData) {
  if (data != nullptr) {
    // Touches every byte, so a buffer shorter than `size` shows under AddressSanitizer.
    unsigned sum = 0;
    for (unsigned int i = 0; i < size; ++i) {
      sum += data[i];
    }
    *static_cast<unsigned*>(userData) += sum;
    return static_cast<int>(chunkId & 1 ? Action::Success : Action::SkipChunk);
  }
  // The low three bits of the identifier (of its last character) pick the answer; 7 is no
  // action at all.
  switch (chunkId & 7) {
    case 0:
      return static_cast<int>(Action::Fail);
    case 1:
      return static_cast<int>(Action::Success);
    case 2:
      return static_cast<int>(Action::SkipChunk);
    case 7:
      return 7;
    default:
      return static_cast<int>(Action::GetChunkData);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::discard_log_lines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  unsigned sum = 0;
  util::IffReader::parse(test::write_input_file(data, size), onChunk, &sum);
  return 0;
}
