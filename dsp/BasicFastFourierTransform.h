#pragma once
// Portable radix-2 FFT. Twiddles come from a table of one rotation per stage, advanced by complex
// multiplication inside the stage, so the table stays at 2 log2(size) values; the price is a rounding
// error that grows with the stage length (about 1e-12 relative at 8192 points).

#include <vector>

#include "dsp/FastFourierTransform.h"

namespace dsp {

template <typename T>
class BasicFastFourierTransform : public FastFourierTransform<T> {
 public:
  // maxSize is rounded up to a power of two.
  explicit BasicFastFourierTransform(unsigned maxSize);

  bool transform(T* re, T* im, unsigned n) override;
  bool transformReal(T* re, T* im, unsigned n) override;

  unsigned getMaxSize() const { return maxSize_; }

 protected:
  bool isSupported(unsigned n) const;

 private:
  void butterflies(T* re, T* im, unsigned n) const;

  unsigned maxSize_;
  // For c = 1, 2, 4, ... < maxSize: cos(pi/c), -sin(pi/c).
  std::vector<T> twiddles_;
};

extern template class BasicFastFourierTransform<double>;

}  // namespace dsp
