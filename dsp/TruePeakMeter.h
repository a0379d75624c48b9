#pragma once
// True peak of one channel (ITU-R BS.1770): the channel is upsampled four times through a 257-tap
// truncated-sinc interpolator, and the magnitudes of the upsampled samples drive a peak follower that falls
// by 26/3 dB per second and a maximum that holds until cleared. The interpolator delays the signal by 32
// input samples, so a peak shows up that many samples after it enters.
//
// The interpolation is the convolution of InterpolationFilter(4, 32, 1.0) with the zero-stuffed signal,
// computed over the input samples alone (PolyphaseInterpolator), which gives the same values without the
// products with the stuffed zeros.
//
// One thread at a time: readers on another thread than the feeding one go through the owner.

#include <array>
#include <cstddef>
#include <vector>

#include "dsp/PolyphaseInterpolator.h"

namespace dsp {

template <typename T, typename U = T>
class TruePeakMeter {
 public:
  static constexpr unsigned kFactor = 4;
  static constexpr unsigned kHalfLength = 32;
  static constexpr double kBandwidth = 1.0;

  explicit TruePeakMeter(double sampleRate);

  // Feeds `frames` samples, sample i at element i * stride of `in` (a stride of 0 means 1). Real-time safe.
  void process(const T* in, unsigned frames, unsigned stride);

  // Clears the interpolator's memory, the peak and the maximum. Real-time safe.
  void reset();

  // Linear; the falling peak as it stands after the last sample fed, that is already one step down.
  double getPeak() const { return peak_; }
  // Linear; the largest peak since the last reset() or resetMaxPeak().
  double getMaxPeak() const { return maxPeak_; }
  void resetMaxPeak() { maxPeak_ = 0.0; }

  double getSampleRate() const { return sampleRate_; }
  // Multiplier applied to the peak after every upsampled sample.
  double getFallFactor() const { return fall_; }

 private:
  // The follower runs over this many upsampled samples at a time in one step, see follow().
  static constexpr unsigned kFallSpan = 64;

  TruePeakMeter(double sampleRate, const std::vector<U>& taps);
  void follow(const T* values, std::size_t count);

  PolyphaseInterpolator<T, U> interpolator_;
  std::vector<T> work_;  // one pass of upsampled samples
  double peak_ = 0.0;
  double maxPeak_ = 0.0;
  double sampleRate_;
  double fall_;
  double spanFall_;                          // fall^kFallSpan
  std::array<double, kFallSpan> fallSince_;  // fall^(kFallSpan - m) for sample m of a span
};

extern template class TruePeakMeter<double, double>;

}  // namespace dsp
