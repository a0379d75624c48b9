#include "dsp/LoudnessRangeMeter.h"

#include <algorithm>
#include <cmath>

namespace dsp {

namespace {

constexpr double kLowPercentile = 0.10;
constexpr double kHighPercentile = 0.95;
constexpr auto kBinCount = static_cast<std::size_t>((LoudnessRangeMeter::TOP - LoudnessRangeMeter::ABSOLUTE_GATE) /
                                                        LoudnessRangeMeter::BIN_WIDTH +
                                                    0.5);

double centreOf(std::size_t bin) {
  return LoudnessRangeMeter::ABSOLUTE_GATE + (static_cast<double>(bin) + 0.5) * LoudnessRangeMeter::BIN_WIDTH;
}

// The nearest rank of percentile p among n sorted values.
std::uint64_t rankOf(double p, std::uint64_t n) {
  return static_cast<std::uint64_t>(std::llround(p * static_cast<double>(n - 1)));
}

}  // namespace

LoudnessRangeMeter::LoudnessRangeMeter() : bins_(kBinCount, 0) {}

void LoudnessRangeMeter::add(double loudness) {
  if (!(loudness >= ABSOLUTE_GATE)) {
    return;
  }
  const double clamped = std::min(loudness, TOP);
  const auto bin = std::min(static_cast<std::size_t>((clamped - ABSOLUTE_GATE) / BIN_WIDTH), kBinCount - 1);
  ++bins_[bin];
  lowest_ = count_ == 0 ? bin : std::min(lowest_, bin);
  highest_ = count_ == 0 ? bin : std::max(highest_, bin);
  ++count_;
  energy_ += std::pow(10.0, clamped / 10.0);
}

void LoudnessRangeMeter::reset() {
  std::fill(bins_.begin(), bins_.end(), 0);
  count_ = 0;
  energy_ = 0.0;
  lowest_ = highest_ = 0;
}

double LoudnessRangeMeter::getRange() const {
  if (count_ == 0) {
    return 0.0;
  }
  const double threshold = 10.0 * std::log10(energy_ / static_cast<double>(count_)) + RELATIVE_GATE;
  std::size_t first = lowest_;
  while (first <= highest_ && centreOf(first) < threshold) {
    ++first;
  }
  std::uint64_t counted = 0;
  for (std::size_t b = first; b <= highest_; ++b) {
    counted += bins_[b];
  }
  if (counted == 0) {
    return 0.0;
  }
  const std::uint64_t low = rankOf(kLowPercentile, counted);
  const std::uint64_t high = rankOf(kHighPercentile, counted);
  double lowValue = 0.0;
  std::uint64_t below = 0;
  for (std::size_t b = first; b <= highest_; ++b) {
    if (bins_[b] == 0) {
      continue;
    }
    if (low >= below && low < below + bins_[b]) {
      lowValue = centreOf(b);
    }
    if (high >= below && high < below + bins_[b]) {
      return centreOf(b) - lowValue;
    }
    below += bins_[b];
  }
  return 0.0;
}

}  // namespace dsp
