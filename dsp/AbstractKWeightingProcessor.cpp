#include "dsp/AbstractKWeightingProcessor.h"

namespace dsp {

template <typename T, typename U>
AbstractKWeightingProcessor<T, U>::AbstractKWeightingProcessor(unsigned channels, double sampleRate,
                                                               double blockSeconds, double overlap)
    : AbstractBlockProcessor<T, U>(channels, sampleRate, blockSeconds, overlap) {
  for (unsigned c = 0; c < channels; ++c) {
    filters_.push_back(std::make_unique<KWeightingFilter<T, U>>(sampleRate));
  }
}

template <typename T, typename U>
void AbstractKWeightingProcessor<T, U>::reset() {
  AbstractBlockProcessor<T, U>::reset();
  for (auto& filter : filters_) filter->reset();
}

template <typename T, typename U>
void AbstractKWeightingProcessor<T, U>::prepare(const T* in, T* out, unsigned channels, unsigned frames) {
  if (!weightingEnabled_) {
    AbstractBlockProcessor<T, U>::prepare(in, out, channels, frames);
    return;
  }
  for (unsigned c = 0; c < channels; ++c) filters_[c]->process(in + c, out + c, frames, channels, false);
}

template class AbstractKWeightingProcessor<double, double>;

}  // namespace dsp
