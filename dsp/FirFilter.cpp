#include "dsp/FirFilter.h"

namespace dsp {

template <typename T, typename U>
FirFilter<T, U>::FirFilter(const U* taps, unsigned count) {
  setTaps(taps, count);
}

template <typename T, typename U>
bool FirFilter<T, U>::setTaps(const U* taps, unsigned count) {
  const U one = 1;
  return this->setCoefficients(taps, count, &one, 1);
}

template class FirFilter<double, double>;

}  // namespace dsp
