#pragma once
// Convolver that sums the products directly; the cheapest choice for a handful of taps.

#include "dsp/Convolver.h"

namespace dsp {

template <typename T, typename U = T>
class BasicConvolver : public Convolver<T, U> {
 public:
  BasicConvolver(const U* taps, unsigned tapCount, unsigned blockSize);

  void process(const T* in, T* out, unsigned n, unsigned stride) override;
};

extern template class BasicConvolver<double, double>;

}  // namespace dsp
