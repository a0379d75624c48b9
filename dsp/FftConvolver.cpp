#include "dsp/FftConvolver.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace dsp {

template <typename T, typename U>
FftConvolver<T, U>::FftConvolver(const U* taps, unsigned tapCount, unsigned blockSize)
    : Convolver<T, U>(taps, tapCount, blockSize),
      fft_(std::bit_ceil(this->blockSize_ + std::max(tapCount, 1u) - 1)),
      kernelRe_(fft_.getMaxSize()),
      kernelIm_(fft_.getMaxSize()),
      inputRe_(fft_.getMaxSize()),
      inputIm_(fft_.getMaxSize()) {}

template <typename T, typename U>
void FftConvolver<T, U>::process(const T* in, T* out, unsigned n, unsigned stride) {
  const unsigned tapCount = this->getTapCount();
  n = std::min(n, this->blockSize_);
  if (tapCount == 0 || n == 0) return;
  const std::size_t step = stride == 0 ? 1 : stride;
  const unsigned outputLength = n + tapCount - 1;
  const unsigned size = std::bit_ceil(outputLength);

  if (size != kernelSpectrumSize_) {
    std::copy(this->kernel_.begin(), this->kernel_.end(), kernelRe_.begin());
    std::fill(kernelRe_.begin() + tapCount, kernelRe_.begin() + size, T(0));
    fft_.transformReal(kernelRe_.data(), kernelIm_.data(), size);
    kernelSpectrumSize_ = size;
  }

  T* re = inputRe_.data();
  T* im = inputIm_.data();
  for (unsigned i = 0; i < n; ++i) re[i] = in[i * step];
  std::fill(re + n, re + size, T(0));
  fft_.transformReal(re, im, size);

  // Multiply by the kernel spectrum and conjugate, so that a forward transform gives the inverse.
  const T* kernelRe = kernelRe_.data();
  const T* kernelIm = kernelIm_.data();
  for (unsigned k = 0; k < size; ++k) {
    const T productRe = re[k] * kernelRe[k] - im[k] * kernelIm[k];
    const T productIm = re[k] * kernelIm[k] + im[k] * kernelRe[k];
    re[k] = productRe;
    im[k] = -productIm;
  }
  fft_.transform(re, im, size);
  const T scale = T(1) / static_cast<T>(size);
  for (unsigned j = 0; j < outputLength; ++j) out[j] = re[j] * scale;
}

template class FftConvolver<double, double>;

}  // namespace dsp
