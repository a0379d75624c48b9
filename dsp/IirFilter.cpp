#include "dsp/IirFilter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dsp/AppleConvolver.h"
#include "dsp/FftConvolver.h"

namespace dsp {

namespace {

// Numerators longer than this are cheaper through FFTs than summed directly.
constexpr unsigned kLongestDirectNumerator = 32;

std::vector<std::complex<double>> expandRoots(const std::vector<std::complex<double>>& roots) {
  std::vector<std::complex<double>> polynomial{1.0};
  for (const auto& root : roots) {
    polynomial.push_back(0.0);
    for (std::size_t k = polynomial.size() - 1; k > 0; --k) polynomial[k] -= root * polynomial[k - 1];
  }
  return polynomial;
}

}  // namespace

template <typename T, typename U>
IirFilter<T, U>::IirFilter() : b_{U(1)}, a_{U(1)}, state_(2, T(0)) {}

template <typename T, typename U>
IirFilter<T, U>::~IirFilter() = default;

template <typename T, typename U>
void IirFilter<T, U>::process(const T* in, T* out, unsigned frames, unsigned stride, bool wrap) {
  const std::size_t step = stride == 0 ? 1 : stride;
  if (convolver_) {
    convolver_->convolve(in, out, frames, static_cast<unsigned>(step), wrap);
  } else if (in != out) {
    for (unsigned i = 0; i < frames; ++i) out[i * step] = in[i * step];
  }
  const unsigned count = static_cast<unsigned>(a_.size());
  const unsigned order = count - 1;
  if (order == 0) return;
  const U* a = a_.data();
  T* state = state_.data();
  unsigned position = position_;
  // The newest output stays in a register and its term comes last, so it reaches the next output through
  // one multiply-subtract, not through memory.
  T newest = state[position + 1];
  for (unsigned i = 0; i < frames; ++i) {
    T& sample = out[i * step];
    T y = sample;
    for (unsigned k = order; k > 1; --k) y -= a[k] * state[position + k];
    y -= a[1] * newest;
    state[position] = y;
    state[position + count] = y;
    sample = y;
    newest = y;
    position = position == 0 ? order : position - 1;
  }
  position_ = position;
  // Once a NaN or an infinity is in the recursion it never leaves: every reading taken downstream
  // would stay silent until the next reset. The damaged call keeps its output, the next starts clean.
  if (!std::isfinite(newest)) reset();
}

template <typename T, typename U>
void IirFilter<T, U>::reset() {
  if (convolver_) convolver_->reset();
  std::fill(state_.begin(), state_.end(), T(0));
  position_ = 0;
}

template <typename T, typename U>
bool IirFilter<T, U>::setCoefficients(const std::complex<double>* b, unsigned nb,
                                      const std::complex<double>* a, unsigned na) {
  if (nb == 0 || na == 0 || a[0] == 0.0) return false;
  b_.resize(nb);
  a_.resize(na);
  for (unsigned i = 0; i < nb; ++i) b_[i] = static_cast<U>((b[i] / a[0]).real());
  for (unsigned i = 0; i < na; ++i) a_[i] = static_cast<U>((a[i] / a[0]).real());

  if (nb == 1 && na == 1 && b_[0] == U(1)) {
    convolver_.reset();
  } else if (nb > kLongestDirectNumerator) {
    convolver_ = std::make_unique<FftConvolver<T, U>>(b_.data(), nb, kMaxChunkFrames);
  } else {
    convolver_ = std::make_unique<AppleConvolver<T, U>>(b_.data(), nb, kMaxChunkFrames);
  }
  state_.assign(2 * std::size_t(na), T(0));
  position_ = 0;
  return true;
}

template <typename T, typename U>
bool IirFilter<T, U>::setCoefficients(const U* b, unsigned nb, const U* a, unsigned na) {
  const std::vector<std::complex<double>> numerator(b, b + nb);
  const std::vector<std::complex<double>> denominator(a, a + na);
  return setCoefficients(numerator.data(), nb, denominator.data(), na);
}

template <typename T, typename U>
bool IirFilter<T, U>::setZerosPolesGain(const ZeroPoleGain& zpk) {
  std::vector<std::complex<double>> numerator = expandRoots(zpk.zeros);
  const std::vector<std::complex<double>> denominator = expandRoots(zpk.poles);
  for (auto& coefficient : numerator) coefficient *= zpk.gain;
  return setCoefficients(numerator.data(), static_cast<unsigned>(numerator.size()), denominator.data(),
                         static_cast<unsigned>(denominator.size()));
}

template class IirFilter<double, double>;

}  // namespace dsp
