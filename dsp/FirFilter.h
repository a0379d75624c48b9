#pragma once
// Filter without recursion: process() is the convolution of the input with the taps.

#include "dsp/IirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class FirFilter : public IirFilter<T, U> {
 public:
  // The identity.
  FirFilter() = default;
  FirFilter(const U* taps, unsigned count);

  // False, leaving the filter unchanged, for an empty tap array.
  bool setTaps(const U* taps, unsigned count);
};

extern template class FirFilter<double, double>;

}  // namespace dsp
