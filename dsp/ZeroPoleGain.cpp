#include "dsp/ZeroPoleGain.h"

namespace dsp {

void ZeroPoleGain::toAnalog(double designRate) {
  const double c = 2.0 * designRate;
  std::complex<double> numerator = 1.0;
  std::complex<double> denominator = 1.0;
  for (const auto& z : zeros) numerator *= 1.0 + z;
  for (const auto& p : poles) denominator *= 1.0 + p;
  gain *= numerator / denominator;
  if ((zeros.size() + poles.size()) % 2 != 0) gain = -gain;
  for (auto& z : zeros) z = c * (z - 1.0) / (z + 1.0);
  for (auto& p : poles) p = c * (p - 1.0) / (p + 1.0);
}

void ZeroPoleGain::toDigital(double sampleRate) {
  const double c = 2.0 * sampleRate;
  std::complex<double> numerator = 1.0;
  std::complex<double> denominator = 1.0;
  for (const auto& z : zeros) numerator *= c - z;
  for (const auto& p : poles) denominator *= c - p;
  gain *= numerator / denominator;
  gain.imag(0.0);
  for (auto& z : zeros) z = (c + z) / (c - z);
  for (auto& p : poles) p = (c + p) / (c - p);
  while (zeros.size() < poles.size()) zeros.emplace_back(-1.0, 0.0);
}

}  // namespace dsp
