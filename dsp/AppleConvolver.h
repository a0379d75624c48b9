#pragma once
// Convolver through vDSP's vector convolution where Accelerate is available (DSP_HAVE_ACCELERATE, macOS
// only) and the block is long enough to pay for it; direct summation otherwise.

#include <vector>

#include "dsp/BasicConvolver.h"

namespace dsp {

template <typename T, typename U = T>
class AppleConvolver : public BasicConvolver<T, U> {
 public:
  AppleConvolver(const U* taps, unsigned tapCount, unsigned blockSize);

#if DSP_HAVE_ACCELERATE
  void process(const T* in, T* out, unsigned n, unsigned stride) override;

 private:
  // K - 1 zeros, the block, and zeros to the end: vDSP reads K values for every output.
  std::vector<T> padded_;
#endif
};

extern template class AppleConvolver<double, double>;

}  // namespace dsp
