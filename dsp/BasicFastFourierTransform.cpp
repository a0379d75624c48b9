#include "dsp/BasicFastFourierTransform.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace dsp {

template <typename T>
BasicFastFourierTransform<T>::BasicFastFourierTransform(unsigned maxSize)
    : maxSize_(std::bit_ceil(maxSize == 0 ? 1u : maxSize)) {
  for (unsigned c = 1; c < maxSize_; c <<= 1) {
    twiddles_.push_back(static_cast<T>(std::cos(std::numbers::pi / c)));
    twiddles_.push_back(static_cast<T>(-std::sin(std::numbers::pi / c)));
  }
}

template <typename T>
bool BasicFastFourierTransform<T>::isSupported(unsigned n) const {
  return n != 0 && n <= maxSize_ && std::has_single_bit(n);
}

template <typename T>
bool BasicFastFourierTransform<T>::transform(T* re, T* im, unsigned n) {
  if (!isSupported(n)) return false;
  butterflies(re, im, n);
  return true;
}

template <typename T>
void BasicFastFourierTransform<T>::butterflies(T* re, T* im, unsigned n) const {
  for (unsigned i = 1, j = 0; i < n; ++i) {
    unsigned bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j |= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (unsigned half = 1, stage = 0; half < n; half <<= 1, ++stage) {
    const T stepRe = twiddles_[2 * stage];
    const T stepIm = twiddles_[2 * stage + 1];
    T wRe = 1;
    T wIm = 0;
    for (unsigned column = 0; column < half; ++column) {
      for (unsigned i = column; i < n; i += 2 * half) {
        const unsigned j = i + half;
        const T tRe = wRe * re[j] - wIm * im[j];
        const T tIm = wRe * im[j] + wIm * re[j];
        re[j] = re[i] - tRe;
        im[j] = im[i] - tIm;
        re[i] += tRe;
        im[i] += tIm;
      }
      const T nextRe = wRe * stepRe - wIm * stepIm;
      wIm = wRe * stepIm + wIm * stepRe;
      wRe = nextRe;
    }
  }
}

template <typename T>
bool BasicFastFourierTransform<T>::transformReal(T* re, T* im, unsigned n) {
  if (!isSupported(n)) return false;
  if (n == 1) {
    im[0] = 0;
    return true;
  }
  // Even samples become the real parts and odd samples the imaginary parts of a half-size transform Z;
  // the spectrum then follows from X[k] = E[k] + W^k O[k] with E, O the even and odd spectra.
  const unsigned half = n / 2;
  for (unsigned k = 0; k < half; ++k) {
    im[k] = re[2 * k + 1];
    re[k] = re[2 * k];
  }
  butterflies(re, im, half);

  const T zeroRe = re[0];
  const T zeroIm = im[0];
  re[0] = zeroRe + zeroIm;
  im[0] = 0;
  re[half] = zeroRe - zeroIm;
  im[half] = 0;

  // W^k = e^(-i pi k/half), advanced by the table's rotation for c = half.
  const T stepRe = twiddles_[2 * std::countr_zero(half)];
  const T stepIm = twiddles_[2 * std::countr_zero(half) + 1];
  T wRe = stepRe;
  T wIm = stepIm;
  for (unsigned k = 1; k <= half / 2; ++k) {
    const unsigned m = half - k;
    const T aRe = re[k], aIm = im[k], bRe = re[m], bIm = im[m];
    const T evenRe = (aRe + bRe) / 2, evenIm = (aIm - bIm) / 2;
    const T oddRe = (aIm + bIm) / 2, oddIm = (bRe - aRe) / 2;
    const T rotRe = wRe * oddRe - wIm * oddIm;
    const T rotIm = wRe * oddIm + wIm * oddRe;
    re[k] = evenRe + rotRe;
    im[k] = evenIm + rotIm;
    // X[half - k] = conj(E[k] - W^k O[k]).
    re[m] = evenRe - rotRe;
    im[m] = rotIm - evenIm;
    const T nextRe = wRe * stepRe - wIm * stepIm;
    wIm = wRe * stepIm + wIm * stepRe;
    wRe = nextRe;
  }
  for (unsigned k = 1; k < half; ++k) {
    re[n - k] = re[k];
    im[n - k] = -im[k];
  }
  return true;
}

template class BasicFastFourierTransform<double>;

}  // namespace dsp
