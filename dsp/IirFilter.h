#pragma once
// General recursive filter on one channel of an interleaved buffer. The numerator is applied by a
// streaming convolver (direct for short numerators, FFT for long ones), the denominator by an all-pole
// recursion; both keep their state between calls until reset().

#include <complex>
#include <memory>
#include <vector>

#include "dsp/Convolver.h"
#include "dsp/Filter.h"
#include "dsp/ZeroPoleGain.h"

namespace dsp {

template <typename T, typename U = T>
class IirFilter : public Filter<T> {
 public:
  // The identity: b = [1], a = [1].
  IirFilter();
  ~IirFilter() override;
  IirFilter(const IirFilter&) = delete;
  IirFilter& operator=(const IirFilter&) = delete;

  // Filters `frames` samples, sample k at element k * stride of `in` (a stride of 0 means 1), into the same
  // elements of `out`, which may be `in`. `wrap` is handed to the numerator convolver; streaming callers
  // pass false. A call that leaves a NaN or an infinity in the recursion ends with reset(). Real-time safe.
  virtual void process(const T* in, T* out, unsigned frames, unsigned stride, bool wrap);

  // Clears the convolver's tail and the recursion state. Real-time safe.
  virtual void reset();

  // Installs b / a[0] and a / a[0] (real parts) and clears the state. False, leaving the filter unchanged,
  // when either array is empty or a[0] is 0.
  virtual bool setCoefficients(const std::complex<double>* b, unsigned nb, const std::complex<double>* a,
                               unsigned na);
  virtual bool setCoefficients(const U* b, unsigned nb, const U* a, unsigned na);

  // Expands the zeros into prod(1 - z z^-1) and the poles into prod(1 - p z^-1), scales the numerator by
  // the gain, and installs the result.
  virtual bool setZerosPolesGain(const ZeroPoleGain& zpk);

  // Coefficients of z^0, z^-1, ... after normalisation.
  const std::vector<U>& getNumerator() const { return b_; }
  const std::vector<U>& getDenominator() const { return a_; }

 private:
  std::unique_ptr<Convolver<T, U>> convolver_;  // null for the unit numerator
  std::vector<U> b_;
  std::vector<U> a_;
  // Past outputs, each stored twice (at p and p + na) so that the recursion reads them without wrapping.
  std::vector<T> state_;
  unsigned position_ = 0;
};

extern template class IirFilter<double, double>;

}  // namespace dsp
