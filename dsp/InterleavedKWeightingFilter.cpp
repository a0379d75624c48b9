#include "dsp/InterleavedKWeightingFilter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "dsp/Filter.h"
#include "dsp/KWeightingFilter.h"
#include "dsp/ProcessorVersions.h"

namespace dsp {

namespace {

// Past inputs and outputs a fourth-order recursion and numerator look back on.
constexpr unsigned kPast = 4;

template <typename U>
struct Coefficients {
  Coefficients(const U* numerator, const U* denominator) {
    std::copy(numerator, numerator + kPast + 1, b);
    std::copy(denominator, denominator + kPast + 1, a);
  }
  U b[kPast + 1];
  U a[kPast + 1];  // a[0] is 1
};

// The numerator for a new input x0 and the four before it, most recent first.
template <typename Vector, typename U>
[[gnu::always_inline]] inline Vector numerator(const Coefficients<U>& k, Vector x0, Vector x1, Vector x2,
                                               Vector x3, Vector x4) {
  return k.b[0] * x0 + k.b[1] * x1 + k.b[2] * x2 + k.b[3] * x3 + k.b[4] * x4;
}

// The recursion: the outputs are subtracted oldest first and the newest last, as IirFilter does.
template <typename Vector, typename U>
[[gnu::always_inline]] inline Vector recursion(const Coefficients<U>& k, Vector sum, Vector y1, Vector y2,
                                               Vector y3, Vector y4) {
  return sum - k.a[4] * y4 - k.a[3] * y3 - k.a[2] * y2 - k.a[1] * y1;
}

// Weights `lanes` (1 or 2) neighbouring channels, one vector of them per frame, `stride` values apart; their
// carried products and past outputs are kept `state` values apart.
//
// The numerator follows IirFilter's convolver to the last bit: each call is cut into blocks of
// kMaxChunkFrames; within a block every product is summed in tap order, and the products of a block's last
// inputs that fall past it are carried, in the same order, and added to the next block's first outputs
// after that block's own products. The body of a block runs four frames a pass, so that past values change
// roles by naming rather than by copies.
template <typename T, typename U, unsigned Lanes>
[[gnu::always_inline]] inline void weighVector(const T* in, T* out, std::size_t stride, unsigned frames,
                                               const U* b, const U* a, T* carriedState, T* outputState,
                                               std::size_t state) {
  const Coefficients<U> k(b, a);  // held in registers for the whole call
  typedef T Vector __attribute__((vector_size(Lanes * sizeof(T))));
  const auto load = [](const T* from) {
    Vector value;
    std::memcpy(&value, from, sizeof value);
    return value;
  };
  const auto save = [](T* to, const Vector& value) { std::memcpy(to, &value, sizeof value); };
  Vector carried[kPast];
  for (unsigned d = 0; d < kPast; ++d) carried[d] = load(carriedState + d * state);
  Vector y1 = load(outputState), y2 = load(outputState + state), y3 = load(outputState + 2 * state),
         y4 = load(outputState + 3 * state);
  for (unsigned first = 0; first < frames; first += kMaxChunkFrames) {
    const unsigned length = std::min(frames - first, kMaxChunkFrames);
    const T* source = in + first * stride;
    T* target = out + first * stride;
    // This block's inputs so far, most recent first.
    Vector x1 = {}, x2 = {}, x3 = {}, x4 = {};
    // One frame on: x0 and y0 become the most recent input and output.
    const auto advance = [&](const Vector& x0, const Vector& y0) {
      x4 = x3;
      x3 = x2;
      x2 = x1;
      x1 = x0;
      y4 = y3;
      y3 = y2;
      y2 = y1;
      y1 = y0;
    };
    const unsigned head = std::min(length, kPast);
    for (unsigned f = 0; f < head; ++f) {
      const Vector x0 = load(source + f * stride);
      const Vector earlier[kPast] = {x1, x2, x3, x4};
      Vector sum = k.b[0] * x0;
      for (unsigned d = 1; d <= f; ++d) sum += k.b[d] * earlier[d - 1];
      sum += carried[f];
      const Vector y0 = recursion(k, sum, y1, y2, y3, y4);
      save(target + f * stride, y0);
      advance(x0, y0);
    }
    unsigned f = head;
    for (; f + 4 <= length; f += 4) {
      const T* from = source + f * stride;
      T* to = target + f * stride;
      const Vector xa = load(from);
      const Vector ya = recursion(k, numerator(k, xa, x1, x2, x3, x4), y1, y2, y3, y4);
      save(to, ya);
      const Vector xb = load(from + stride);
      const Vector yb = recursion(k, numerator(k, xb, xa, x1, x2, x3), ya, y1, y2, y3);
      save(to + stride, yb);
      const Vector xc = load(from + 2 * stride);
      const Vector yc = recursion(k, numerator(k, xc, xb, xa, x1, x2), yb, ya, y1, y2);
      save(to + 2 * stride, yc);
      const Vector xd = load(from + 3 * stride);
      const Vector yd = recursion(k, numerator(k, xd, xc, xb, xa, x1), yc, yb, ya, y1);
      save(to + 3 * stride, yd);
      x4 = xa;
      x3 = xb;
      x2 = xc;
      x1 = xd;
      y4 = ya;
      y3 = yb;
      y2 = yc;
      y1 = yd;
    }
    for (; f < length; ++f) {
      const Vector x0 = load(source + f * stride);
      const Vector y0 = recursion(k, numerator(k, x0, x1, x2, x3, x4), y1, y2, y3, y4);
      save(target + f * stride, y0);
      advance(x0, y0);
    }
    // Past the block's end, position t collects the products of taps t + 1 and up with its last inputs;
    // within the first kPast positions the products carried into this block come on top.
    const Vector last[kPast] = {x1, x2, x3, x4};
    Vector next[kPast];
    for (unsigned t = 0; t < kPast; ++t) {
      Vector sum = {};
      for (unsigned d = t + 1; d <= kPast; ++d) {
        if (d - t - 1 < head) sum += k.b[d] * last[d - t - 1];
      }
      if (length + t < kPast) sum += carried[length + t];
      next[t] = sum;
    }
    for (unsigned t = 0; t < kPast; ++t) carried[t] = next[t];
  }
  for (unsigned d = 0; d < kPast; ++d) save(carriedState + d * state, carried[d]);
  save(outputState, y1);
  save(outputState + state, y2);
  save(outputState + 2 * state, y3);
  save(outputState + 3 * state, y4);
}

template <typename T, typename U>
[[gnu::always_inline]] inline void weighLanesPortably(const T* in, T* out, std::size_t stride,
                                                      unsigned frames, unsigned lanes, const U* b, const U* a,
                                                      T* carried, T* outputs, std::size_t state) {
  if (lanes == 2) {
    weighVector<T, U, 2>(in, out, stride, frames, b, a, carried, outputs, state);
  } else {
    weighVector<T, U, 1>(in, out, stride, frames, b, a, carried, outputs, state);
  }
}

}  // namespace

namespace detail {

// The AVX version differs from the portable one only in its encoding (three operands, fewer copies): fused
// multiply-add would round the sums differently from IirFilter.
DSP_PORTABLE_VERSION void weighLanes(const double* in, double* out, std::size_t stride, unsigned frames,
                                     unsigned lanes, const double* b, const double* a, double* carried,
                                     double* outputs, std::size_t state) {
  weighLanesPortably(in, out, stride, frames, lanes, b, a, carried, outputs, state);
}

#if DSP_HAVE_PROCESSOR_VERSIONS
__attribute__((target(DSP_AVX_FEATURES))) void weighLanes(const double* in, double* out, std::size_t stride,
                                                          unsigned frames, unsigned lanes, const double* b,
                                                          const double* a, double* carried, double* outputs,
                                                          std::size_t state) {
  weighLanesPortably(in, out, stride, frames, lanes, b, a, carried, outputs, state);
}
#endif

}  // namespace detail

template <typename T, typename U>
InterleavedKWeightingFilter<T, U>::InterleavedKWeightingFilter(double sampleRate, unsigned channels)
    : sampleRate_(sampleRate),
      channels_(channels),
      carried_(std::size_t(kTaps - 1) * channels, T(0)),
      outputs_(std::size_t(kTaps - 1) * channels, T(0)) {
  const KWeightingFilter<T, U> design(sampleRate);
  const std::vector<U>& b = design.getNumerator();
  const std::vector<U>& a = design.getDenominator();
  for (unsigned k = 0; k < kTaps; ++k) {
    b_[k] = k < b.size() ? b[k] : U(0);
    a_[k] = k < a.size() ? a[k] : U(0);
  }
}

template <typename T, typename U>
void InterleavedKWeightingFilter<T, U>::process(const T* in, T* out, unsigned channels, unsigned frames) {
  channels = std::min(channels, channels_);
  for (unsigned c = 0; c < channels; c += 2) {
    const unsigned lanes = std::min(channels - c, 2u);
    if constexpr (std::is_same_v<T, double> && std::is_same_v<U, double>) {
      detail::weighLanes(in + c, out + c, channels, frames, lanes, b_, a_, carried_.data() + c,
                         outputs_.data() + c, channels_);
    } else {
      weighLanesPortably(in + c, out + c, channels, frames, lanes, b_, a_, carried_.data() + c,
                         outputs_.data() + c, channels_);
    }
    for (unsigned lane = 0; lane < lanes; ++lane) {
      if (!std::isfinite(outputs_[c + lane])) resetChannel(c + lane);
    }
  }
}

template <typename T, typename U>
void InterleavedKWeightingFilter<T, U>::reset() {
  std::fill(carried_.begin(), carried_.end(), T(0));
  std::fill(outputs_.begin(), outputs_.end(), T(0));
}

template <typename T, typename U>
void InterleavedKWeightingFilter<T, U>::resetChannel(unsigned channel) {
  if (channel >= channels_) return;
  for (unsigned k = 0; k + 1 < kTaps; ++k) {
    carried_[std::size_t(k) * channels_ + channel] = T(0);
    outputs_[std::size_t(k) * channels_ + channel] = T(0);
  }
}

template class InterleavedKWeightingFilter<double, double>;

}  // namespace dsp
