#pragma once
// Convolver through FFTs, for long kernels: each block is zero-padded to a power of two at least
// block + K - 1 long, multiplied by the kernel's spectrum and transformed back. The kernel spectrum is
// kept for the last transform size, so a short block followed by a full one recomputes it twice.

#include <vector>

#include "dsp/AppleFastFourierTransform.h"
#include "dsp/Convolver.h"

namespace dsp {

template <typename T, typename U = T>
class FftConvolver : public Convolver<T, U> {
 public:
  FftConvolver(const U* taps, unsigned tapCount, unsigned blockSize);

  void process(const T* in, T* out, unsigned n, unsigned stride) override;

 private:
  AppleFastFourierTransform<T> fft_;
  std::vector<T> kernelRe_;
  std::vector<T> kernelIm_;
  unsigned kernelSpectrumSize_ = 0;  // 0: not computed yet
  std::vector<T> inputRe_;
  std::vector<T> inputIm_;
};

extern template class FftConvolver<double, double>;

}  // namespace dsp
