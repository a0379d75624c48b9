#include "dsp/AppleFastFourierTransform.h"

#if DSP_HAVE_ACCELERATE
#include <Accelerate/Accelerate.h>

#include <bit>
#include <type_traits>
#endif

namespace dsp {

#if DSP_HAVE_ACCELERATE

namespace {
constexpr unsigned kLargestVdspSize = 1u << 20;
}

template <typename T>
AppleFastFourierTransform<T>::AppleFastFourierTransform(unsigned maxSize)
    : BasicFastFourierTransform<T>(maxSize) {
  if constexpr (std::is_same_v<T, double>) {
    setup_ = vDSP_create_fftsetupD(std::countr_zero(this->getMaxSize()), kFFTRadix2);
  }
}

template <typename T>
AppleFastFourierTransform<T>::~AppleFastFourierTransform() {
  if (setup_) vDSP_destroy_fftsetupD(setup_);
}

template <typename T>
bool AppleFastFourierTransform<T>::transform(T* re, T* im, unsigned n) {
  if constexpr (std::is_same_v<T, double>) {
    if (setup_ && this->isSupported(n) && n >= 4 && n <= kLargestVdspSize) {
      DSPDoubleSplitComplex split{re, im};
      vDSP_fft_zipD(setup_, &split, 1, std::countr_zero(n), kFFTDirection_Forward);
      return true;
    }
  }
  return BasicFastFourierTransform<T>::transform(re, im, n);
}

template <typename T>
bool AppleFastFourierTransform<T>::transformReal(T* re, T* im, unsigned n) {
  if constexpr (std::is_same_v<T, double>) {
    if (setup_ && this->isSupported(n) && n >= 8 && n <= kLargestVdspSize) {
      const unsigned half = n / 2;
      for (unsigned k = 0; k < half; ++k) {
        im[k] = re[2 * k + 1];
        re[k] = re[2 * k];
      }
      DSPDoubleSplitComplex split{re, im};
      vDSP_fft_zripD(setup_, &split, 1, std::countr_zero(n), kFFTDirection_Forward);
      // vDSP returns twice the DFT, with the Nyquist term packed into im[0].
      const double scale = 0.5;
      vDSP_vsmulD(re, 1, &scale, re, 1, half);
      vDSP_vsmulD(im, 1, &scale, im, 1, half);
      re[half] = im[0];
      im[0] = 0;
      im[half] = 0;
      for (unsigned j = 1; j < half; ++j) {
        re[half + j] = re[half - j];
        im[half + j] = -im[half - j];
      }
      return true;
    }
  }
  return BasicFastFourierTransform<T>::transformReal(re, im, n);
}

#else

template <typename T>
AppleFastFourierTransform<T>::AppleFastFourierTransform(unsigned maxSize)
    : BasicFastFourierTransform<T>(maxSize) {}

#endif

template class AppleFastFourierTransform<double>;

}  // namespace dsp
