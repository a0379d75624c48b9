#include "dsp/WindowLoudnessMeter.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "dsp/Filter.h"
#include "dsp/Loudness.h"

namespace dsp {

template <typename T, typename U>
WindowLoudnessMeter<T, U>::WindowLoudnessMeter(double sampleRate, double seconds)
    : windowLength_(truncateFrames(seconds * sampleRate)),
      powers_(windowLength_, 0.0),
      packer_(kMaxLoudnessChannels),
      framePowers_(kMaxChunkFrames, 0.0) {
  for (unsigned c = 0; c < kMaxLoudnessChannels; ++c) {
    filters_.push_back(std::make_unique<KWeightingFilter<T, U>>(sampleRate));
  }
}

template <typename T, typename U>
void WindowLoudnessMeter<T, U>::process(const T* in, unsigned channels, unsigned frames) {
  packer_.process(in, channels, frames,
                  [this](T* chunk, unsigned used, unsigned count) { processChunk(chunk, used, count); });
}

template <typename T, typename U>
void WindowLoudnessMeter<T, U>::processChunk(T* chunk, unsigned used, unsigned count) {
  if (weightingEnabled_) {
    for (unsigned c = 0; c < used; ++c) filters_[c]->process(chunk + c, chunk + c, count, used, false);
  }
  // Per-frame powers first, then the ring takes them a run at a time: the sum moves by the run's
  // difference, so the additions need not wait for one another.
  double* fresh = framePowers_.data();
  for (unsigned f = 0; f < count; ++f) {
    const T* frame = chunk + std::size_t(f) * used;
    double power = 0.0;
    for (unsigned c = 0; c < used; ++c) {
      power += kChannelWeights[c] * (static_cast<double>(frame[c]) * frame[c]);
    }
    fresh[f] = power;
  }
  double* powers = powers_.data();
  for (unsigned f = 0; f < count;) {
    const unsigned run = std::min(count - f, windowLength_ - position_);
    double* slot = powers + position_;
    double change[4] = {};
    unsigned k = 0;
    for (; k + 4 <= run; k += 4) {
      for (unsigned lane = 0; lane < 4; ++lane) change[lane] += fresh[f + k + lane] - slot[k + lane];
    }
    for (; k < run; ++k) change[0] += fresh[f + k] - slot[k];
    std::copy(fresh + f, fresh + f + run, slot);
    sum_ += (change[0] + change[1]) + (change[2] + change[3]);
    position_ += run;
    f += run;
    if (position_ == windowLength_) {
      position_ = 0;
      // Once per window the sum is taken afresh: rounding would otherwise pile up over hours, and a
      // stray NaN or infinity would stay in the sum after it has left the window.
      sum_ = std::accumulate(powers_.begin(), powers_.end(), 0.0);
    }
  }
}

template <typename T, typename U>
void WindowLoudnessMeter<T, U>::reset() {
  std::fill(powers_.begin(), powers_.end(), 0.0);
  position_ = 0;
  sum_ = 0.0;
  for (auto& filter : filters_) filter->reset();
}

template <typename T, typename U>
double WindowLoudnessMeter<T, U>::getLoudness() const {
  return loudnessFromMeanSquare(sum_ / windowLength_);
}

template class WindowLoudnessMeter<double, double>;

}  // namespace dsp
