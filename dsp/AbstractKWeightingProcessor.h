#pragma once
// Block processor whose input is K-weighted per channel on its way into the ring. The weighting can be
// switched off for callers that feed samples they have already weighted.

#include "dsp/AbstractBlockProcessor.h"
#include "dsp/InterleavedKWeightingFilter.h"

namespace dsp {

template <typename T, typename U = T>
class AbstractKWeightingProcessor : public AbstractBlockProcessor<T, U> {
 public:
  AbstractKWeightingProcessor(unsigned channels, double sampleRate, double blockSeconds, double overlap);

  void reset() override;

  // Not while process() runs.
  void setWeightingEnabled(bool enabled) { weightingEnabled_ = enabled; }
  bool isWeightingEnabled() const { return weightingEnabled_; }

 protected:
  void prepare(const T* in, T* out, unsigned channels, unsigned frames) override;

 private:
  InterleavedKWeightingFilter<T, U> filter_;
  bool weightingEnabled_ = true;
};

extern template class AbstractKWeightingProcessor<double, double>;

}  // namespace dsp
