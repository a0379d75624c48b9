#include "dsp/KWeightingFilter.h"

#include "dsp/HeadWeightingFilter.h"
#include "dsp/RlbWeightingFilter.h"

namespace dsp {

template <typename T, typename U>
KWeightingFilter<T, U>::KWeightingFilter(double sampleRate) {
  HeadWeightingFilter<T, U> head(sampleRate);
  RlbWeightingFilter<T, U> rlb(sampleRate);
  IirFilter<T, U>* const stages[] = {&head, &rlb};
  this->cascade(stages, 2);
}

template class KWeightingFilter<double, double>;

}  // namespace dsp
