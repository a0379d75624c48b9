#include "dsp/TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dsp/Filter.h"
#include "dsp/InterpolationFilter.h"

namespace dsp {

template <typename T, typename U>
TruePeakMeter<T, U>::TruePeakMeter(double sampleRate)
    : TruePeakMeter(sampleRate, InterpolationFilter<T, U>::design(kFactor, kHalfLength, kBandwidth)) {}

template <typename T, typename U>
TruePeakMeter<T, U>::TruePeakMeter(double sampleRate, const std::vector<U>& taps)
    : interpolator_(taps.data(), static_cast<unsigned>(taps.size()), kFactor, kMaxChunkFrames),
      work_(std::size_t(kMaxChunkFrames) * kFactor),
      sampleRate_(sampleRate),
      fall_(std::pow(10.0, -(13.0 / 30.0) / (kFactor * sampleRate))),
      spanFall_(std::pow(fall_, kFallSpan)) {
  for (unsigned m = 0; m < kFallSpan; ++m) fallSince_[m] = std::pow(fall_, kFallSpan - m);
}

template <typename T, typename U>
void TruePeakMeter<T, U>::process(const T* in, unsigned frames, unsigned stride) {
  const std::size_t step = stride == 0 ? 1 : stride;
  for (unsigned first = 0; first < frames;) {
    const unsigned count = std::min(frames - first, kMaxChunkFrames);
    interpolator_.process(in + first * step, count, static_cast<unsigned>(step), work_.data());
    follow(work_.data(), std::size_t(count) * kFactor);
    first += count;
  }
}

// Sample by sample, the follower is: if (peak < t) peak = t; maxPeak = max(maxPeak, peak); peak *= fall.
// Its chain of dependent operations would set the pace, so whole spans are folded at once instead:
//  - after a span of S samples the peak is max(peak * fall^S, t_m * fall^(S - m) over the span), the same
//    value with the powers taken directly rather than by repeated multiplication (a few ulps apart);
//  - the follower rises to every magnitude above it and otherwise only falls, so the largest peak along the
//    way is exactly the larger of the incoming peak and the largest magnitude.
// A remainder shorter than a span runs sample by sample.
template <typename T, typename U>
void TruePeakMeter<T, U>::follow(const T* values, std::size_t count) {
  if (count == 0) return;
  double peak = peak_;
  double maxPeak = maxPeak_ < peak ? peak : maxPeak_;
  constexpr unsigned kLanes = 4;  // independent maxima, so that no chain of comparisons sets the pace
  std::size_t n = 0;
  for (; n + kFallSpan <= count; n += kFallSpan) {
    double loudest[kLanes] = {};
    double fallen[kLanes] = {};
    for (unsigned m = 0; m < kFallSpan; m += kLanes) {
      for (unsigned lane = 0; lane < kLanes; ++lane) {
        const double magnitude = std::fabs(static_cast<double>(values[n + m + lane]));
        const double remaining = magnitude * fallSince_[m + lane];
        loudest[lane] = loudest[lane] < magnitude ? magnitude : loudest[lane];
        fallen[lane] = fallen[lane] < remaining ? remaining : fallen[lane];
      }
    }
    peak *= spanFall_;
    for (unsigned lane = 0; lane < kLanes; ++lane) {
      if (maxPeak < loudest[lane]) maxPeak = loudest[lane];
      if (peak < fallen[lane]) peak = fallen[lane];
    }
  }
  for (; n < count; ++n) {
    const double magnitude = std::fabs(static_cast<double>(values[n]));
    if (peak < magnitude) peak = magnitude;
    if (maxPeak < peak) maxPeak = peak;
    peak *= fall_;
  }
  peak_ = peak;
  maxPeak_ = maxPeak;
}

template <typename T, typename U>
void TruePeakMeter<T, U>::reset() {
  interpolator_.reset();
  peak_ = 0.0;
  maxPeak_ = 0.0;
}

template class TruePeakMeter<double, double>;

}  // namespace dsp
