#pragma once
// Interface of the forward discrete Fourier transforms behind FFT convolution.

namespace dsp {

template <typename T>
class FastFourierTransform {
 public:
  virtual ~FastFourierTransform() = default;

  // In-place complex forward DFT of size n: X[k] = sum x[j] e^(-2 pi i jk/n), unscaled. False, leaving the
  // data untouched, when n is not a power of two or exceeds the size the transform was built for.
  virtual bool transform(T* re, T* im, unsigned n) = 0;

  // Forward DFT of the n real values in `re`. On return `re` and `im` (n values each) hold the whole
  // conjugate-symmetric spectrum, unscaled. Same size rules as transform().
  virtual bool transformReal(T* re, T* im, unsigned n) = 0;
};

}  // namespace dsp
