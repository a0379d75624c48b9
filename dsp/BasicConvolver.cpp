#include "dsp/BasicConvolver.h"

#include <algorithm>
#include <cstddef>

namespace dsp {

template <typename T, typename U>
BasicConvolver<T, U>::BasicConvolver(const U* taps, unsigned tapCount, unsigned blockSize)
    : Convolver<T, U>(taps, tapCount, blockSize) {}

template <typename T, typename U>
void BasicConvolver<T, U>::process(const T* in, T* out, unsigned n, unsigned stride) {
  const unsigned tapCount = this->getTapCount();
  n = std::min(n, this->blockSize_);
  if (tapCount == 0 || n == 0) return;
  const std::size_t step = stride == 0 ? 1 : stride;
  const U* kernel = this->kernel_.data();
  // Tap by tap over the whole block, which vectorises; each output still adds its products in tap order.
  T* __restrict result = out;
  const T* __restrict input = in;
  std::fill(result, result + n + tapCount - 1, T(0));
  for (unsigned k = 0; k < tapCount; ++k) {
    const U tap = kernel[k];
    T* shifted = result + k;
    if (step == 1) {
      for (unsigned i = 0; i < n; ++i) shifted[i] += tap * input[i];
    } else {
      for (unsigned i = 0; i < n; ++i) shifted[i] += tap * input[i * step];
    }
  }
}

template class BasicConvolver<double, double>;

}  // namespace dsp
