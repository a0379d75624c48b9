#include "dsp/WindowLoudnessMeter.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "dsp/Filter.h"
#include "dsp/Loudness.h"

namespace dsp {

namespace {

// The channel-weighted power of every frame. The channel count is fixed at compile time, so that the loop
// over frames vectorises; the sum starts from the first channel's term, which 0.0 + term would only repeat.
template <unsigned Channels, typename T>
void weighPowers(const T* chunk, unsigned count, double* powers) {
  for (unsigned f = 0; f < count; ++f) {
    const T* frame = chunk + std::size_t(f) * Channels;
    double power = kChannelWeights[0] * (static_cast<double>(frame[0]) * frame[0]);
    for (unsigned c = 1; c < Channels; ++c) {
      power += kChannelWeights[c] * (static_cast<double>(frame[c]) * frame[c]);
    }
    powers[f] = power;
  }
}

}  // namespace

template <typename T, typename U>
WindowLoudnessMeter<T, U>::WindowLoudnessMeter(double sampleRate, double seconds)
    : filter_(sampleRate, kMaxLoudnessChannels),
      windowLength_(truncateFrames(seconds * sampleRate)),
      powers_(windowLength_, 0.0),
      packer_(kMaxLoudnessChannels),
      framePowers_(kMaxChunkFrames, 0.0) {}

template <typename T, typename U>
void WindowLoudnessMeter<T, U>::process(const T* in, unsigned channels, unsigned frames) {
  packer_.process(in, channels, frames,
                  [this](T* chunk, unsigned used, unsigned count) { processChunk(chunk, used, count); });
}

template <typename T, typename U>
void WindowLoudnessMeter<T, U>::processChunk(T* chunk, unsigned used, unsigned count) {
  if (weightingEnabled_) filter_.process(chunk, chunk, used, count);
  // Per-frame powers first, then the ring takes them a run at a time: the sum moves by the run's
  // difference, so the additions need not wait for one another.
  double* fresh = framePowers_.data();
  switch (used) {
    case 0:
      std::fill(fresh, fresh + count, 0.0);
      break;
    case 1:
      weighPowers<1>(chunk, count, fresh);
      break;
    case 2:
      weighPowers<2>(chunk, count, fresh);
      break;
    case 3:
      weighPowers<3>(chunk, count, fresh);
      break;
    case 4:
      weighPowers<4>(chunk, count, fresh);
      break;
    default:
      weighPowers<kMaxLoudnessChannels>(chunk, count, fresh);
      break;
  }
  double* powers = powers_.data();
  for (unsigned f = 0; f < count;) {
    const unsigned run = std::min(count - f, windowLength_ - position_);
    double* slot = powers + position_;
    const double* incoming = fresh + f;
    double change[4] = {};
    std::size_t k = 0;
    for (; k + 4 <= run; k += 4) {
      for (unsigned lane = 0; lane < 4; ++lane) change[lane] += incoming[k + lane] - slot[k + lane];
    }
    for (; k < run; ++k) change[0] += incoming[k] - slot[k];
    std::copy(incoming, incoming + run, slot);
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
  filter_.reset();
}

template <typename T, typename U>
double WindowLoudnessMeter<T, U>::getLoudness() const {
  return loudnessFromMeanSquare(sum_ / windowLength_);
}

template class WindowLoudnessMeter<double, double>;

}  // namespace dsp
