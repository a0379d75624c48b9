#include "meter/Kernel.h"

namespace tamso {

template <typename T>
Kernel<T>::Kernel(double sampleRate) : meter_(sampleRate), sampleRate_(sampleRate) {}

template <typename T>
void Kernel<T>::process(const T* in, T* out, unsigned frames, unsigned stride, bool*) {
  if (recording_ && !paused_) {
    meter_.process(in, frames, stride);
    publish();
  }
  if (in == out) {
    return;
  }
  for (unsigned k = 0; k < frames; ++k) {
    out[k * stride] = in[k * stride];
  }
}

template <typename T>
void Kernel<T>::clear() {
  meter_.reset();
  publish();
}

template <typename T>
void Kernel<T>::applyRequests() {
  if (!maxPeakResetRequested_.load(std::memory_order_acquire)) {
    return;
  }
  meter_.resetMaxPeak();
  publish();
  // Only now, so that no reader meets the old maximum between the request and the reset.
  maxPeakResetRequested_.store(false, std::memory_order_release);
}

template <typename T>
double Kernel<T>::getMaxPeak() const {
  return maxPeakResetRequested_.load(std::memory_order_acquire) ? 0.0
                                                                : maxPeak_.load(std::memory_order_relaxed);
}

template <typename T>
void Kernel<T>::publish() {
  peak_.store(meter_.getPeak(), std::memory_order_relaxed);
  maxPeak_.store(meter_.getMaxPeak(), std::memory_order_relaxed);
}

template class Kernel<double>;

}  // namespace tamso
