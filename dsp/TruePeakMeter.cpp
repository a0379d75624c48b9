#include "dsp/TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "dsp/Filter.h"
#include "dsp/InterpolationFilter.h"
#include "dsp/ProcessorVersions.h"

namespace dsp {

namespace {

// The spans of TruePeakMeter::follow(), a vector of magnitudes at a time. Maxima and the products with the
// same powers are exact, so every vector width gives the very values of the scalar fold. Returns how many
// samples it took: whole spans only.
template <typename T, typename Integer, unsigned VectorBytes>
[[gnu::always_inline]] inline std::size_t foldSpansIn(const T* values, std::size_t count, const T* fallSince,
                                                      std::size_t span, T spanFall, T& peak, T& maxPeak) {
  typedef T Vector __attribute__((vector_size(VectorBytes)));
  typedef Integer Bits __attribute__((vector_size(VectorBytes)));  // the same lanes, as bits
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  const Bits magnitudeBits = Bits{} + std::numeric_limits<Integer>::max();
  // Two of each, so that no chain of comparisons sets the pace. The largest magnitude is folded into the
  // maximum once, at the end: the follower's peak never rises above the magnitudes it has met.
  Vector loudest[2] = {};
  std::size_t n = 0;
  for (; n + span <= count; n += span) {
    Vector fallen[2] = {};
    for (std::size_t m = 0; m < span; m += 2 * kLanes) {
      for (unsigned half = 0; half < 2; ++half) {
        Vector value;
        Vector weight;
        std::memcpy(&value, values + n + m + half * kLanes, sizeof value);
        std::memcpy(&weight, fallSince + m + half * kLanes, sizeof weight);
        const Vector magnitude = (Vector)((Bits)value & magnitudeBits);
        const Vector remaining = magnitude * weight;
        loudest[half] = loudest[half] < magnitude ? magnitude : loudest[half];
        fallen[half] = fallen[half] < remaining ? remaining : fallen[half];
      }
    }
    const Vector latest = fallen[0] < fallen[1] ? fallen[1] : fallen[0];
    peak *= spanFall;
    for (unsigned lane = 0; lane < kLanes; ++lane) {
      if (peak < latest[lane]) peak = latest[lane];
    }
  }
  const Vector largest = loudest[0] < loudest[1] ? loudest[1] : loudest[0];
  for (unsigned lane = 0; lane < kLanes; ++lane) {
    if (maxPeak < largest[lane]) maxPeak = largest[lane];
  }
  return n;
}

}  // namespace

namespace detail {

DSP_PORTABLE_VERSION std::size_t foldSpans(const double* values, std::size_t count, const double* fallSince,
                                           std::size_t span, double spanFall, double& peak, double& maxPeak) {
  return foldSpansIn<double, std::int64_t, 16>(values, count, fallSince, span, spanFall, peak, maxPeak);
}

#if DSP_HAVE_PROCESSOR_VERSIONS
__attribute__((target(DSP_AVX2_FEATURES))) std::size_t foldSpans(const double* values, std::size_t count,
                                                                 const double* fallSince, std::size_t span,
                                                                 double spanFall, double& peak,
                                                                 double& maxPeak) {
  return foldSpansIn<double, std::int64_t, 32>(values, count, fallSince, span, spanFall, peak, maxPeak);
}

__attribute__((target(DSP_AVX512_FEATURES))) std::size_t foldSpans(const double* values, std::size_t count,
                                                                   const double* fallSince, std::size_t span,
                                                                   double spanFall, double& peak,
                                                                   double& maxPeak) {
  return foldSpansIn<double, std::int64_t, 64>(values, count, fallSince, span, spanFall, peak, maxPeak);
}
#endif

}  // namespace detail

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
  std::size_t n = 0;
  if constexpr (std::is_same_v<T, double>) {
    n = detail::foldSpans(values, count, fallSince_.data(), kFallSpan, spanFall_, peak, maxPeak);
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
