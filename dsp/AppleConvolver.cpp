#include "dsp/AppleConvolver.h"

#if DSP_HAVE_ACCELERATE
#include <Accelerate/Accelerate.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#endif

namespace dsp {

#if DSP_HAVE_ACCELERATE

namespace {
constexpr unsigned kShortestVdspBlock = 12;
constexpr unsigned kLongestVdspKernel = 2044;
}  // namespace

template <typename T, typename U>
AppleConvolver<T, U>::AppleConvolver(const U* taps, unsigned tapCount, unsigned blockSize)
    : BasicConvolver<T, U>(taps, tapCount, blockSize), padded_(this->blockSize_ + 2 * tapCount + 1) {}

template <typename T, typename U>
void AppleConvolver<T, U>::process(const T* in, T* out, unsigned n, unsigned stride) {
  const unsigned tapCount = this->getTapCount();
  n = std::min(n, this->blockSize_);
  if constexpr (std::is_same_v<T, double> && std::is_same_v<U, double>) {
    if (n >= kShortestVdspBlock && tapCount > 0 && tapCount <= kLongestVdspKernel) {
      const std::size_t step = stride == 0 ? 1 : stride;
      T* padded = padded_.data();
      std::fill(padded, padded + tapCount - 1, T(0));
      for (unsigned i = 0; i < n; ++i) padded[tapCount - 1 + i] = in[i * step];
      std::fill(padded + tapCount - 1 + n, padded + padded_.size(), T(0));
      // Correlation with the kernel read backwards is the convolution.
      vDSP_convD(padded, 1, this->kernel_.data() + tapCount - 1, -1, out, 1, n + tapCount - 1, tapCount);
      return;
    }
  }
  BasicConvolver<T, U>::process(in, out, n, stride);
}

#else

template <typename T, typename U>
AppleConvolver<T, U>::AppleConvolver(const U* taps, unsigned tapCount, unsigned blockSize)
    : BasicConvolver<T, U>(taps, tapCount, blockSize) {}

#endif

template class AppleConvolver<double, double>;

}  // namespace dsp
