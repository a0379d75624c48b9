#include "dsp/Convolver.h"

#include <algorithm>
#include <cstddef>

namespace dsp {

template <typename T, typename U>
Convolver<T, U>::Convolver(const U* taps, unsigned tapCount, unsigned blockSize)
    : kernel_(taps, taps + tapCount),
      blockSize_(std::max(blockSize, 1u)),
      work_(blockSize_ + tapCount),
      tail_(tapCount > 0 ? tapCount - 1 : 0) {}

template <typename T, typename U>
void Convolver<T, U>::reset() {
  std::fill(tail_.begin(), tail_.end(), T(0));
}

template <typename T, typename U>
void Convolver<T, U>::convolve(const T* in, T* out, unsigned n, unsigned stride, bool wrap) {
  const std::size_t step = stride == 0 ? 1 : stride;
  if (kernel_.empty()) {
    if (in != out) {
      for (unsigned i = 0; i < n; ++i) out[i * step] = in[i * step];
    }
    return;
  }
  const unsigned tailLength = static_cast<unsigned>(tail_.size());
  T* work = work_.data();
  T* tail = tail_.data();
  for (unsigned first = 0; first < n;) {
    const unsigned m = std::min(blockSize_, n - first);
    process(in + first * step, work, m, static_cast<unsigned>(step));
    for (unsigned k = 0; k < tailLength; ++k) work[k] += tail[k];
    std::copy(work + m, work + m + tailLength, tail);
    for (unsigned i = 0; i < m; ++i) out[(first + i) * step] = work[i];
    first += m;
  }
  if (wrap && n > 0) {
    for (unsigned k = 0; k < tailLength; ++k) {
      out[(k % n) * step] += tail[k];
      tail[k] = 0;
    }
  }
}

template class Convolver<double, double>;

}  // namespace dsp
