#pragma once
// Several filters in series folded into one: the numerators and the denominators are multiplied out, so
// the cascade runs as a single higher-order recursion.

#include "dsp/IirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class CascadedIirFilter : public IirFilter<T, U> {
 public:
  // Takes the first filter's sample rate. The filters are only read.
  CascadedIirFilter(IirFilter<T, U>* const* filters, unsigned count);

 protected:
  CascadedIirFilter() = default;
  void cascade(IirFilter<T, U>* const* filters, unsigned count);
};

extern template class CascadedIirFilter<double, double>;

}  // namespace dsp
