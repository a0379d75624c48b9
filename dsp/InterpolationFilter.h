#pragma once
// Interpolating FIR for upsampling by zero stuffing. Each of the factor phases reconstructs the band-limited
// signal between input samples from 2N neighbours; with the full bandwidth (s = 1) the design is the plain
// truncated sinc, unwindowed, of 2 N factor + 1 taps. The delay is N input samples.

#include <vector>

#include "dsp/FirFilter.h"

namespace dsp {

template <typename T, typename U = T>
class InterpolationFilter : public FirFilter<T, U> {
 public:
  // factor and halfLength below 1 are taken as 1; bandwidth is a fraction of the input Nyquist frequency.
  InterpolationFilter(unsigned factor, unsigned halfLength, double bandwidth);

  // The taps the constructor installs.
  static std::vector<U> design(unsigned factor, unsigned halfLength, double bandwidth);

  unsigned getFactor() const { return factor_; }
  unsigned getHalfLength() const { return halfLength_; }
  double getBandwidth() const { return bandwidth_; }

 private:
  unsigned factor_;
  unsigned halfLength_;
  double bandwidth_;
};

extern template class InterpolationFilter<double, double>;

}  // namespace dsp
