#include "dsp/AbstractKWeightingProcessor.h"

namespace dsp {

template <typename T, typename U>
AbstractKWeightingProcessor<T, U>::AbstractKWeightingProcessor(unsigned channels, double sampleRate,
                                                               double blockSeconds, double overlap)
    : AbstractBlockProcessor<T, U>(channels, sampleRate, blockSeconds, overlap),
      filter_(sampleRate, channels) {}

template <typename T, typename U>
void AbstractKWeightingProcessor<T, U>::reset() {
  AbstractBlockProcessor<T, U>::reset();
  filter_.reset();
}

template <typename T, typename U>
void AbstractKWeightingProcessor<T, U>::prepare(const T* in, T* out, unsigned channels, unsigned frames) {
  if (!weightingEnabled_) {
    AbstractBlockProcessor<T, U>::prepare(in, out, channels, frames);
    return;
  }
  filter_.process(in, out, channels, frames);
}

template class AbstractKWeightingProcessor<double, double>;

}  // namespace dsp
