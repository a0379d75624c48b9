#pragma once
// Second stage of the K-weighting (ITU-R BS.1770): the revised low-frequency B-curve high-pass. Given at
// 48 kHz and re-designed for other rates through the analog plane.

#include "dsp/IirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class RlbWeightingFilter : public IirFilter<T, U> {
 public:
  explicit RlbWeightingFilter(double sampleRate);
};

extern template class RlbWeightingFilter<double, double>;

}  // namespace dsp
