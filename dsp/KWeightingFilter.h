#pragma once
// The K-weighting of ITU-R BS.1770 (head shelf, then RLB high-pass) as a single fourth-order recursion.

#include "dsp/CascadedIirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class KWeightingFilter : public CascadedIirFilter<T, U> {
 public:
  explicit KWeightingFilter(double sampleRate);
};

extern template class KWeightingFilter<double, double>;

}  // namespace dsp
