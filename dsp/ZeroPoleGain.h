#pragma once
// Zero-pole-gain description of a filter, and its round trip through the analog plane (bilinear
// transform), which re-designs a filter given at one sample rate for another.

#include <complex>
#include <vector>

namespace dsp {

struct ZeroPoleGain {
  std::vector<std::complex<double>> zeros;
  std::vector<std::complex<double>> poles;
  std::complex<double> gain{1.0, 0.0};

  // From the digital plane at designRate to the analog plane.
  void toAnalog(double designRate);
  // From the analog plane to the digital plane at sampleRate; pads the zeros with -1 up to the poles' count.
  void toDigital(double sampleRate);
};

}  // namespace dsp
