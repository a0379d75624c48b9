#include "dsp/AbstractBlockProcessor.h"

#include <algorithm>
#include <cstddef>

#include "dsp/Filter.h"
#include "dsp/Loudness.h"

namespace dsp {

template <typename T, typename U>
AbstractBlockProcessor<T, U>::AbstractBlockProcessor(unsigned channels, double sampleRate,
                                                     double blockSeconds, double overlap)
    : channels_(channels),
      blockLength_(truncateFrames(blockSeconds * sampleRate)),
      hop_(truncateFrames((1.0 - overlap) * blockLength_)),
      countdown_(blockLength_),
      ring_(std::size_t(channels) * blockLength_, T(0)),
      work_(std::size_t(channels) * kMaxChunkFrames, T(0)) {}

template <typename T, typename U>
void AbstractBlockProcessor<T, U>::process(const T* in, unsigned channels, unsigned frames) {
  const unsigned used = std::min(channels_, channels);
  T* work = work_.data();
  T* ring = ring_.data();
  for (unsigned first = 0; first < frames;) {
    const unsigned chunk = std::min(frames - first, kMaxChunkFrames);
    packChannels(in + std::size_t(first) * channels, channels, used, chunk, work);
    prepare(work, work, used, chunk);
    for (unsigned f = 0; f < chunk;) {
      const unsigned run = std::min({chunk - f, countdown_, blockLength_ - writePosition_});
      std::copy(work + std::size_t(f) * used, work + std::size_t(f + run) * used,
                ring + std::size_t(writePosition_) * used);
      writePosition_ = (writePosition_ + run) % blockLength_;
      countdown_ -= run;
      f += run;
      if (countdown_ == 0) {
        processBlock(ring, used, blockLength_);
        countdown_ = hop_;
      }
    }
    first += chunk;
  }
}

template <typename T, typename U>
void AbstractBlockProcessor<T, U>::reset() {
  countdown_ = hop_;
  writePosition_ = 0;
}

template <typename T, typename U>
void AbstractBlockProcessor<T, U>::prepare(const T* in, T* out, unsigned channels, unsigned frames) {
  if (in != out) std::copy(in, in + std::size_t(frames) * channels, out);
}

template class AbstractBlockProcessor<double, double>;

}  // namespace dsp
