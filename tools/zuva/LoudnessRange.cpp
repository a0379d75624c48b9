#include "tools/zuva/LoudnessRange.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zuva {

namespace {

constexpr double kAbsoluteGate = -70.0;  // LUFS
constexpr double kRelativeGate = -20.0;  // LU below the mean
constexpr double kLowPercentile = 0.10;
constexpr double kHighPercentile = 0.95;

// The nearest rank of percentile p among n sorted values.
std::size_t rankOf(double p, std::size_t n) {
  return static_cast<std::size_t>(std::lround(p * static_cast<double>(n - 1)));
}

}  // namespace

double loudness_range(std::vector<double> shortTerm) {
  std::erase_if(shortTerm, [](double value) { return !(value >= kAbsoluteGate); });
  if (shortTerm.empty()) {
    return 0.0;
  }
  double energy = 0.0;
  for (double value : shortTerm) {
    energy += std::pow(10.0, value / 10.0);
  }
  const double threshold = 10.0 * std::log10(energy / static_cast<double>(shortTerm.size())) + kRelativeGate;
  std::erase_if(shortTerm, [threshold](double value) { return value < threshold; });
  std::sort(shortTerm.begin(), shortTerm.end());
  const std::size_t n = shortTerm.size();
  return shortTerm[rankOf(kHighPercentile, n)] - shortTerm[rankOf(kLowPercentile, n)];
}

}  // namespace zuva
