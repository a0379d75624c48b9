#pragma once
// First stage of the K-weighting (ITU-R BS.1770): the high shelf that models the head. The standard gives
// it at 48 kHz; other rates are re-designed through the analog plane.

#include "dsp/IirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class HeadWeightingFilter : public IirFilter<T, U> {
 public:
  explicit HeadWeightingFilter(double sampleRate);
};

extern template class HeadWeightingFilter<double, double>;

}  // namespace dsp
