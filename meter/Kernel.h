#pragma once
// The meter's processing object for one channel: the audio passes through unchanged.

#include "plg/Kernel.h"

namespace tamso {

template <typename T>
class Kernel : public plg::Kernel<T> {
 public:
  // Copies the channel to the output positions; nothing to do when processing in place.
  void process(const T* in, T* out, unsigned frames, unsigned stride, bool* flag) override;
  void reset() override {}
};

extern template class Kernel<double>;

}  // namespace tamso
