#pragma once
// Cuts an interleaved stream into chunks of at most kMaxChunkFrames frames and packs each to the
// channels its consumer takes, `used` values to a frame: the one loop the meters and block
// processors that accept any channel count feed themselves through.
//
// Real-time safe: the chunk buffer is sized at construction for `maxChannels`; process() neither
// allocates nor locks (the consumer is called directly, never stored).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "dsp/Filter.h"

namespace dsp {

template <typename T>
class ChunkPacker {
 public:
  explicit ChunkPacker(unsigned maxChannels)
      : maxChannels_(maxChannels), chunk_(std::size_t(maxChannels) * kMaxChunkFrames, T(0)) {}

  // Calls consume(T* chunk, unsigned used, unsigned count) for each run of `count` frames, in order,
  // where `used` = min(channels, maxChannels). The consumer may change the chunk in place; the next
  // chunk overwrites it.
  template <typename Consume>
  void process(const T* in, unsigned channels, unsigned frames, Consume&& consume) {
    const unsigned used = std::min(channels, maxChannels_);
    T* chunk = chunk_.data();
    for (unsigned first = 0; first < frames;) {
      const unsigned count = std::min(frames - first, kMaxChunkFrames);
      const T* source = in + std::size_t(first) * channels;
      if (used == channels) {
        std::copy(source, source + std::size_t(count) * channels, chunk);
      } else {
        for (unsigned f = 0; f < count; ++f) {
          for (unsigned c = 0; c < used; ++c) {
            chunk[std::size_t(f) * used + c] = source[std::size_t(f) * channels + c];
          }
        }
      }
      consume(chunk, used, count);
      first += count;
    }
  }

 private:
  unsigned maxChannels_;
  std::vector<T> chunk_;
};

}  // namespace dsp
