#include "dsp/AbstractBlockProcessor.h"

#include <algorithm>
#include <cstddef>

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
      packer_(channels) {}

template <typename T, typename U>
void AbstractBlockProcessor<T, U>::process(const T* in, unsigned channels, unsigned frames) {
  packer_.process(in, channels, frames, [this](T* chunk, unsigned used, unsigned count) {
    prepare(chunk, chunk, used, count);
    enterRing(chunk, used, count);
  });
}

template <typename T, typename U>
void AbstractBlockProcessor<T, U>::enterRing(const T* chunk, unsigned used, unsigned count) {
  T* ring = ring_.data();
  for (unsigned f = 0; f < count;) {
    const unsigned run = std::min({count - f, countdown_, blockLength_ - writePosition_});
    std::copy(chunk + std::size_t(f) * used, chunk + std::size_t(f + run) * used,
              ring + std::size_t(writePosition_) * used);
    writePosition_ = (writePosition_ + run) % blockLength_;
    countdown_ -= run;
    f += run;
    if (countdown_ == 0) {
      processBlock(ring, used, blockLength_);
      countdown_ = hop_;
    }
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
