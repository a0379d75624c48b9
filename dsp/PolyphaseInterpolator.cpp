#include "dsp/PolyphaseInterpolator.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace dsp {

namespace {

// Output i of one phase is sum over k of taps[k] * newest[i - k], written to target[i * factor]. Outputs
// are taken a group at a time in independent vector sums, enough of them to hide the latency of the adds;
// every output, in a group or in the scalar remainder, adds its products in the same order, so the result
// does not depend on how the stream is split into calls.
template <typename T, typename U, unsigned VectorBytes>
[[gnu::always_inline]] inline void accumulatePhase(const U* taps, std::size_t tapCount, const T* newest,
                                                   unsigned frames, T* target, std::size_t factor) {
  typedef T Vector __attribute__((vector_size(VectorBytes)));
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  constexpr unsigned kSums = 8;
  constexpr unsigned kGroup = kLanes * kSums;
  unsigned i = 0;
  for (; i + kGroup <= frames; i += kGroup) {
    Vector sums[kSums] = {};
    const T* x = newest + i;
    for (std::size_t k = 0; k < tapCount; ++k) {
      const T tap = taps[k];
      for (unsigned s = 0; s < kSums; ++s) {
        Vector input;
        std::memcpy(&input, x - k + s * kLanes, sizeof input);
        sums[s] += tap * input;
      }
    }
    for (unsigned s = 0; s < kSums; ++s) {
      for (unsigned lane = 0; lane < kLanes; ++lane) target[(i + s * kLanes + lane) * factor] = sums[s][lane];
    }
  }
  for (; i < frames; ++i) {
    const T* x = newest + i;
    T sum = 0;
    for (std::size_t k = 0; k < tapCount; ++k) sum += taps[k] * *(x - k);
    target[i * factor] = sum;
  }
}

// Chosen once, when the library is loaded, by the processor's features: 128-bit vectors everywhere, 256-bit
// vectors with fused multiply-add where AVX2 and FMA exist. The two differ in rounding only.
// ThreadSanitizer instruments the load-time resolver that chooses, which then runs before the sanitizer
// is ready and crashes; its builds keep the portable version alone.
#ifdef __SANITIZE_THREAD__
#define DSP_PORTABLE_VERSION
#else
#define DSP_PORTABLE_VERSION __attribute__((target("default")))
#endif
DSP_PORTABLE_VERSION void filterPhase(const double* taps, std::size_t tapCount, const double* newest,
                                      unsigned frames, double* target, std::size_t factor) {
  accumulatePhase<double, double, 16>(taps, tapCount, newest, frames, target, factor);
}

#ifndef __SANITIZE_THREAD__
// Named by its features rather than as "arch=x86-64-v3", which clang 14 cannot dispatch on.
__attribute__((target("avx2,fma"))) void filterPhase(const double* taps, std::size_t tapCount,
                                                     const double* newest, unsigned frames, double* target,
                                                     std::size_t factor) {
  accumulatePhase<double, double, 32>(taps, tapCount, newest, frames, target, factor);
}
#endif

}  // namespace

template <typename T, typename U>
PolyphaseInterpolator<T, U>::PolyphaseInterpolator(const U* taps, unsigned tapCount, unsigned factor,
                                                   unsigned maxFrames)
    : factor_(std::max(factor, 1u)),
      maxFrames_(std::max(maxFrames, 1u)),
      historyLength_(tapCount > 0 ? (tapCount - 1) / factor_ : 0),
      phases_(factor_) {
  for (unsigned j = 0; j < factor_; ++j) {
    std::vector<U> phaseTaps;
    for (unsigned n = j; n < tapCount; n += factor_) phaseTaps.push_back(taps[n]);
    const auto nonZero = [](U tap) { return tap != U(0); };
    const auto first = std::find_if(phaseTaps.begin(), phaseTaps.end(), nonZero);
    const auto last = std::find_if(phaseTaps.rbegin(), phaseTaps.rend(), nonZero).base();
    if (first < last) {
      phases_[j].firstDelay = static_cast<unsigned>(first - phaseTaps.begin());
      phases_[j].taps.assign(first, last);
    } else {
      phases_[j].firstDelay = 0;
    }
  }
  history_.assign(historyLength_ + maxFrames_, T(0));
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::reset() {
  std::fill(history_.begin(), history_.end(), T(0));
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::process(const T* in, unsigned frames, unsigned stride, T* out) {
  frames = std::min(frames, maxFrames_);
  const std::size_t step = stride == 0 ? 1 : stride;
  T* current = history_.data() + historyLength_;
  for (unsigned i = 0; i < frames; ++i) current[i] = in[i * step];
  for (unsigned j = 0; j < factor_; ++j) runPhase(phases_[j], j, frames, out);
  std::memmove(history_.data(), history_.data() + frames, historyLength_ * sizeof(T));
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::runPhase(const Phase& phase, unsigned index, unsigned frames,
                                           T* out) const {
  T* const target = out + index;
  if (phase.taps.empty()) {
    for (unsigned i = 0; i < frames; ++i) target[i * std::size_t(factor_)] = T(0);
    return;
  }
  // (newest + i)[-k] is the input that tap k of this phase meets for output i.
  const T* newest = history_.data() + historyLength_ - phase.firstDelay;
  if constexpr (std::is_same_v<T, double> && std::is_same_v<U, double>) {
    filterPhase(phase.taps.data(), phase.taps.size(), newest, frames, target, factor_);
  } else {
    accumulatePhase<T, U, 16>(phase.taps.data(), phase.taps.size(), newest, frames, target, factor_);
  }
}

template class PolyphaseInterpolator<double, double>;

}  // namespace dsp
