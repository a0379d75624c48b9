#include "dsp/PolyphaseInterpolator.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "dsp/ProcessorVersions.h"

namespace dsp {

namespace {

// Output i of one phase is sum over k of taps[k] * newest[i - k], written to target[i]. Outputs are taken
// a group of Sums vectors at a time in independent sums, enough of them to hide the latency of the adds;
// every output, in a group of any size, adds its products in the same order, so the result does not depend
// on how the stream is split into calls. Returns the first output left over.
template <typename T, typename U, unsigned VectorBytes, unsigned Sums>
[[gnu::always_inline]] inline unsigned accumulateGroups(const U* taps, std::size_t tapCount, const T* newest,
                                                        unsigned first, unsigned frames, T* target) {
  typedef T Vector __attribute__((vector_size(VectorBytes)));
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  constexpr unsigned kGroup = kLanes * Sums;
  unsigned i = first;
  for (; i + kGroup <= frames; i += kGroup) {
    Vector sums[Sums] = {};
    const T* x = newest + i;
    for (std::size_t k = 0; k < tapCount; ++k) {
      const T tap = taps[k];
      for (unsigned s = 0; s < Sums; ++s) {
        Vector input;
        std::memcpy(&input, x - k + s * kLanes, sizeof input);
        sums[s] += tap * input;
      }
    }
    for (unsigned s = 0; s < Sums; ++s) {
      const Vector sum = sums[s];
      std::memcpy(target + i + s * kLanes, &sum, sizeof sum);
    }
  }
  return i;
}

// Wide groups for the bulk of a call, narrower ones for what remains. The last outputs, fewer than a
// vector, are computed as a whole vector that reaches into the history's padding past the block, and only
// they are kept: every output is summed by the same vector operations, wherever the calls split the stream
// (a scalar loop might fuse its multiply-adds differently, or not at all).
template <typename T, typename U, unsigned VectorBytes, unsigned WideSums>
[[gnu::always_inline]] inline void accumulatePhase(const U* taps, std::size_t tapCount, const T* newest,
                                                   unsigned frames, T* target) {
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  unsigned i = accumulateGroups<T, U, VectorBytes, WideSums>(taps, tapCount, newest, 0, frames, target);
  i = accumulateGroups<T, U, VectorBytes, 4>(taps, tapCount, newest, i, frames, target);
  i = accumulateGroups<T, U, VectorBytes, 1>(taps, tapCount, newest, i, frames, target);
  if (i < frames) {
    T last[kLanes];
    accumulateGroups<T, U, VectorBytes, 1>(taps, tapCount, newest + i, 0, kLanes, last);
    std::copy(last, last + (frames - i), target + i);
  }
}

// Where the taps are symmetric, phase j is the mirror image of phase factor - j, and a phase that is its own
// mirror is symmetric (see PolyphaseInterpolator::Mirror). For output i, tap k of a phase meets a = x[i - k]
// and tap length - 1 - k meets b = x[i - (length - 1 - k)]; with p and q those taps of the pair's first
// phase, its two outputs gather p a + q b and q a + p b, that is (E + O) / 2 and (E - O) / 2 with
// E = sum of (p + q)(a + b) and O = sum of (p - q)(a - b), and the symmetric phase gathers p (a + b): half
// the multiplications of the plain route, the same values to rounding. `coefficients` holds p + q, p - q and
// the symmetric phase's p for every k below length / 2. As in accumulateGroups, every output is summed by
// the same operations in any group.
template <typename T, typename U, unsigned VectorBytes, unsigned Sums, bool Pair, bool Own>
[[gnu::always_inline]] inline unsigned accumulateMirroredGroups(const U* coefficients, std::size_t length,
                                                                const T* newest, unsigned first,
                                                                unsigned frames, T* pairFirst, T* pairSecond,
                                                                T* own) {
  typedef T Vector __attribute__((vector_size(VectorBytes)));
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  constexpr unsigned kGroup = kLanes * Sums;
  unsigned i = first;
  for (; i + kGroup <= frames; i += kGroup) {
    Vector even[Sums] = {};
    Vector odd[Sums] = {};
    Vector alone[Sums] = {};
    const T* x = newest + i;
    for (std::size_t k = 0; k < length / 2; ++k) {
      const U* c = coefficients + 3 * k;
      for (unsigned s = 0; s < Sums; ++s) {
        Vector a;
        Vector b;
        std::memcpy(&a, x - k + s * kLanes, sizeof a);
        std::memcpy(&b, x - (length - 1 - k) + s * kLanes, sizeof b);
        const Vector sum = a + b;
        if constexpr (Pair) {
          even[s] += c[0] * sum;
          odd[s] += c[1] * (a - b);
        }
        if constexpr (Own) alone[s] += c[2] * sum;
      }
    }
    for (unsigned s = 0; s < Sums; ++s) {
      const std::size_t at = i + s * kLanes;
      if constexpr (Pair) {
        const Vector firstOutput = (even[s] + odd[s]) * T(0.5);
        const Vector secondOutput = (even[s] - odd[s]) * T(0.5);
        std::memcpy(pairFirst + at, &firstOutput, sizeof firstOutput);
        std::memcpy(pairSecond + at, &secondOutput, sizeof secondOutput);
      }
      if constexpr (Own) {
        const Vector output = alone[s];
        std::memcpy(own + at, &output, sizeof output);
      }
    }
  }
  return i;
}

// As accumulatePhase, for the mirrored phases.
template <typename T, typename U, unsigned VectorBytes, unsigned WideSums, bool Pair, bool Own>
[[gnu::always_inline]] inline void accumulateMirrored(const U* coefficients, std::size_t length,
                                                      const T* newest, unsigned frames, T* pairFirst,
                                                      T* pairSecond, T* own) {
  constexpr unsigned kLanes = VectorBytes / sizeof(T);
  unsigned i = accumulateMirroredGroups<T, U, VectorBytes, WideSums, Pair, Own>(
      coefficients, length, newest, 0, frames, pairFirst, pairSecond, own);
  i = accumulateMirroredGroups<T, U, VectorBytes, 1, Pair, Own>(coefficients, length, newest, i, frames,
                                                                 pairFirst, pairSecond, own);
  if (i < frames) {
    T last[3][kLanes];
    accumulateMirroredGroups<T, U, VectorBytes, 1, Pair, Own>(coefficients, length, newest + i, 0, kLanes,
                                                              last[0], last[1], last[2]);
    const unsigned left = frames - i;
    if constexpr (Pair) {
      std::copy(last[0], last[0] + left, pairFirst + i);
      std::copy(last[1], last[1] + left, pairSecond + i);
    }
    if constexpr (Own) std::copy(last[2], last[2] + left, own + i);
  }
}

template <typename T, typename U, unsigned VectorBytes, unsigned WideSums>
[[gnu::always_inline]] inline void accumulateMirroredPhases(const U* coefficients, std::size_t length,
                                                            const T* newest, unsigned frames, T* pairFirst,
                                                            T* pairSecond, T* own) {
  if (pairFirst != nullptr && own != nullptr) {
    accumulateMirrored<T, U, VectorBytes, WideSums, true, true>(coefficients, length, newest, frames,
                                                                pairFirst, pairSecond, own);
  } else if (pairFirst != nullptr) {
    accumulateMirrored<T, U, VectorBytes, WideSums, true, false>(coefficients, length, newest, frames,
                                                                 pairFirst, pairSecond, own);
  } else {
    accumulateMirrored<T, U, VectorBytes, WideSums, false, true>(coefficients, length, newest, frames,
                                                                 pairFirst, pairSecond, own);
  }
}

// out[i] = in[i * stride]. Stride is the stride when it is known at compile time, 0 otherwise.
template <unsigned Stride, typename T>
void gather(const T* in, unsigned frames, std::size_t stride, T* out) {
  const std::size_t step = Stride != 0 ? Stride : stride;
  for (unsigned i = 0; i < frames; ++i) out[i] = in[i * step];
}

// out[i * factor + j] = phases[j * phaseStride + i]. Factor is the factor when it is known at compile time,
// so that the copies become shuffles of whole vectors, and 0 otherwise.
template <unsigned Factor, typename T>
[[gnu::always_inline]] inline void interleave(const T* phases, std::size_t phaseStride, unsigned frames,
                                              unsigned factor, T* out) {
  const std::size_t count = Factor != 0 ? Factor : factor;
  for (unsigned i = 0; i < frames; ++i) {
    for (std::size_t j = 0; j < count; ++j) out[i * count + j] = phases[j * phaseStride + i];
  }
}

template <typename T>
[[gnu::always_inline]] inline void interleaveRows(const T* phases, std::size_t phaseStride, unsigned frames,
                                                    unsigned factor, T* out) {
  if (factor == 4) {
    interleave<4>(phases, phaseStride, frames, factor, out);
  } else {
    interleave<0>(phases, phaseStride, frames, factor, out);
  }
}

}  // namespace

namespace detail {

// Chosen once, when the library is loaded, by the processor's features: 128-bit vectors everywhere, 256-bit
// vectors with fused multiply-add where AVX2 and FMA exist, 512-bit ones where AVX-512 does. The versions
// with fused multiply-add give the same values; the portable one differs from them in rounding only.
DSP_PORTABLE_VERSION void filterPhase(const double* taps, std::size_t tapCount, const double* newest,
                                      unsigned frames, double* target) {
  accumulatePhase<double, double, 16, 12>(taps, tapCount, newest, frames, target);
}

DSP_PORTABLE_VERSION void filterMirroredPhases(const double* coefficients, std::size_t length,
                                               const double* newest, unsigned frames, double* pairFirst,
                                               double* pairSecond, double* own) {
  accumulateMirroredPhases<double, double, 16, 3>(coefficients, length, newest, frames, pairFirst, pairSecond,
                                                  own);
}

DSP_PORTABLE_VERSION void interleavePhases(const double* phases, std::size_t phaseStride, unsigned frames,
                                           unsigned factor, double* out) {
  interleaveRows<double>(phases, phaseStride, frames, factor, out);
}

#if DSP_HAVE_PROCESSOR_VERSIONS
__attribute__((target(DSP_AVX2_FEATURES))) void filterPhase(const double* taps, std::size_t tapCount,
                                                            const double* newest, unsigned frames,
                                                            double* target) {
  accumulatePhase<double, double, 32, 12>(taps, tapCount, newest, frames, target);
}

__attribute__((target(DSP_AVX512_FEATURES))) void filterPhase(const double* taps, std::size_t tapCount,
                                                              const double* newest, unsigned frames,
                                                              double* target) {
  accumulatePhase<double, double, 64, 24>(taps, tapCount, newest, frames, target);
}

__attribute__((target(DSP_AVX2_FEATURES))) void filterMirroredPhases(const double* coefficients,
                                                                     std::size_t length, const double* newest,
                                                                     unsigned frames, double* pairFirst,
                                                                     double* pairSecond, double* own) {
  accumulateMirroredPhases<double, double, 32, 3>(coefficients, length, newest, frames, pairFirst, pairSecond,
                                                  own);
}

__attribute__((target(DSP_AVX512_FEATURES))) void filterMirroredPhases(const double* coefficients,
                                                                       std::size_t length,
                                                                       const double* newest, unsigned frames,
                                                                       double* pairFirst, double* pairSecond,
                                                                       double* own) {
  accumulateMirroredPhases<double, double, 64, 8>(coefficients, length, newest, frames, pairFirst, pairSecond,
                                                  own);
}

__attribute__((target(DSP_AVX2_FEATURES))) void interleavePhases(const double* phases,
                                                                 std::size_t phaseStride, unsigned frames,
                                                                 unsigned factor, double* out) {
  interleaveRows<double>(phases, phaseStride, frames, factor, out);
}

__attribute__((target(DSP_AVX512_FEATURES))) void interleavePhases(const double* phases,
                                                                   std::size_t phaseStride, unsigned frames,
                                                                   unsigned factor, double* out) {
  interleaveRows<double>(phases, phaseStride, frames, factor, out);
}
#endif

}  // namespace detail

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
  history_.assign(historyLength_ + maxFrames_ + kPadding, T(0));
  phaseOutputs_.assign(std::size_t(factor_) * maxFrames_, T(0));
  findMirror(taps, tapCount);
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::findMirror(const U* taps, unsigned tapCount) {
  // At most one pair and one phase of its own, so factors 2 to 4; phases 1 and up whole, of an even length.
  if (factor_ < 2 || factor_ > 4 || tapCount < 1 || (tapCount - 1) % factor_ != 0) return;
  const unsigned length = (tapCount - 1) / factor_;
  if (length < 2 || length % 2 != 0) return;
  for (unsigned n = 0; n < tapCount; ++n) {
    if (taps[n] != taps[tapCount - 1 - n]) return;
  }
  for (unsigned j = 1; j < factor_; ++j) {
    if (phases_[j].firstDelay != 0 || phases_[j].taps.size() != length) return;
  }
  mirror_.length = length;
  mirror_.pair = factor_ > 2 ? 1 : 0;
  mirror_.own = factor_ % 2 == 0 ? factor_ / 2 : 0;
  mirror_.coefficients.assign(3 * std::size_t(length / 2), U(0));
  for (unsigned k = 0; k < length / 2; ++k) {
    if (mirror_.pair != 0) {
      const std::vector<U>& pair = phases_[mirror_.pair].taps;
      mirror_.coefficients[3 * k] = pair[k] + pair[length - 1 - k];
      mirror_.coefficients[3 * k + 1] = pair[k] - pair[length - 1 - k];
    }
    if (mirror_.own != 0) mirror_.coefficients[3 * k + 2] = phases_[mirror_.own].taps[k];
  }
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
  // A stride known at compile time lets the copy take whole vectors: one channel or one of two.
  switch (step) {
    case 1:
      gather<1>(in, frames, step, current);
      break;
    case 2:
      gather<2>(in, frames, step, current);
      break;
    default:
      gather<0>(in, frames, step, current);
      break;
  }
  // Phase by phase into their own rows, whole vectors at a time, then into the output's order at once.
  const auto row = [this](unsigned j) { return phaseOutputs_.data() + std::size_t(j) * maxFrames_; };
  if (mirror_.length == 0) {
    for (unsigned j = 0; j < factor_; ++j) runPhase(phases_[j], frames, row(j));
  } else {
    runPhase(phases_[0], frames, row(0));
    runMirror(frames, mirror_.pair != 0 ? row(mirror_.pair) : nullptr,
              mirror_.pair != 0 ? row(factor_ - mirror_.pair) : nullptr,
              mirror_.own != 0 ? row(mirror_.own) : nullptr);
  }
  if constexpr (std::is_same_v<T, double>) {
    detail::interleavePhases(phaseOutputs_.data(), maxFrames_, frames, factor_, out);
  } else {
    interleaveRows<T>(phaseOutputs_.data(), maxFrames_, frames, factor_, out);
  }
  std::memmove(history_.data(), history_.data() + frames, historyLength_ * sizeof(T));
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::runPhase(const Phase& phase, unsigned frames, T* target) const {
  if (phase.taps.empty()) {
    std::fill(target, target + frames, T(0));
    return;
  }
  // (newest + i)[-k] is the input that tap k of this phase meets for output i.
  const T* newest = history_.data() + historyLength_ - phase.firstDelay;
  if constexpr (std::is_same_v<T, double> && std::is_same_v<U, double>) {
    detail::filterPhase(phase.taps.data(), phase.taps.size(), newest, frames, target);
  } else {
    accumulatePhase<T, U, 16, 12>(phase.taps.data(), phase.taps.size(), newest, frames, target);
  }
}

template <typename T, typename U>
void PolyphaseInterpolator<T, U>::runMirror(unsigned frames, T* pairFirst, T* pairSecond, T* own) const {
  const T* newest = history_.data() + historyLength_;
  if constexpr (std::is_same_v<T, double> && std::is_same_v<U, double>) {
    detail::filterMirroredPhases(mirror_.coefficients.data(), mirror_.length, newest, frames, pairFirst,
                                 pairSecond, own);
  } else {
    accumulateMirroredPhases<T, U, 16, 3>(mirror_.coefficients.data(), mirror_.length, newest, frames,
                                          pairFirst, pairSecond, own);
  }
}

template class PolyphaseInterpolator<double, double>;

}  // namespace dsp
