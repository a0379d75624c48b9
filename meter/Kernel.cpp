#include "meter/Kernel.h"

namespace tamso {

template <typename T>
void Kernel<T>::process(const T* in, T* out, unsigned frames, unsigned stride, bool*) {
  if (in == out) {
    return;
  }
  for (unsigned k = 0; k < frames; ++k) {
    out[k * stride] = in[k * stride];
  }
}

template class Kernel<double>;

}  // namespace tamso
