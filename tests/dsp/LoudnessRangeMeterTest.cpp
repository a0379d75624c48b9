#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "dsp/LoudnessRangeMeter.h"

namespace {

// The range from a sorted list of every value, as EBU Tech 3342 computes it.
double exactRange(std::vector<double> values) {
  std::erase_if(values, [](double value) { return !(value >= -70.0); });
  if (values.empty()) {
    return 0.0;
  }
  double energy = 0.0;
  for (double value : values) {
    energy += std::pow(10.0, value / 10.0);
  }
  const double threshold = 10.0 * std::log10(energy / static_cast<double>(values.size())) - 20.0;
  std::erase_if(values, [threshold](double value) { return value < threshold; });
  std::sort(values.begin(), values.end());
  const auto rank = [&values](double p) {
    return values[static_cast<std::size_t>(std::llround(p * static_cast<double>(values.size() - 1)))];
  };
  return rank(0.95) - rank(0.10);
}

double meterRange(const std::vector<double>& values) {
  dsp::LoudnessRangeMeter meter;
  for (double value : values) {
    meter.add(value);
  }
  return meter.getRange();
}

std::vector<double> levels(std::initializer_list<std::pair<double, int>> runs) {
  std::vector<double> values;
  for (const auto& [level, count] : runs) {
    values.insert(values.end(), count, level);
  }
  return values;
}

TEST(LoudnessRangeMeter, IsTheSpreadBetweenTheTenthAndNinetyFifthPercentiles) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<double> values;
    double range;
  } cases[] = {
      {"nothing", {}, 0.0},
      {"all below -70 LUFS", levels({{-75.0, 100}}), 0.0},
      {"silence and NaN", levels({{-3077.2, 50}, {nan, 50}}), 0.0},
      {"steady", levels({{-23.0, 100}}), 0.0},
      {"one value", levels({{-23.0, 1}}), 0.0},
      {"two halves", levels({{-20.0, 100}, {-30.0, 100}}), 10.0},
      // The 10th percentile of 100 values is the 11th lowest (nearest rank of 0.1 * 99).
      {"ten low values of a hundred", levels({{-30.0, 10}, {-20.0, 90}}), 0.0},
      {"eleven low values of a hundred", levels({{-30.0, 11}, {-20.0, 89}}), 10.0},
      // More than 20 LU below the energy mean (about -23 LUFS) is set aside.
      {"relative gate", levels({{-20.0, 100}, {-45.0, 100}}), 0.0},
      {"absolute gate", levels({{-40.0, 100}, {-80.0, 100}}), 0.0},
      // Louder than the histogram reaches: counted at its top.
      {"above the top", levels({{40.0, 100}, {20.0, 100}}), 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(meterRange(c.values), c.range, dsp::LoudnessRangeMeter::BIN_WIDTH);
  }
}

// Programmes of steady stretches, slow drifts and noise, as long as an hour at 10 values a second.
TEST(LoudnessRangeMeter, StaysWithinABinOfTheSortedComputation) {
  std::mt19937 random(7);
  for (int programme = 0; programme < 40; ++programme) {
    SCOPED_TRACE(programme);
    const int count = programme == 0 ? 36000 : 100 + static_cast<int>(random() % 5000);
    std::normal_distribution<double> spread(0.0, 0.5 + (random() % 80) / 10.0);
    const double centre = -45.0 + (random() % 400) / 10.0;
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
      const double drift = 6.0 * std::sin(i / 300.0 + programme);
      values.push_back(centre + drift + spread(random));
    }
    EXPECT_NEAR(meterRange(values), exactRange(values), 0.05);
  }
}

TEST(LoudnessRangeMeter, ResetForgetsEverything) {
  dsp::LoudnessRangeMeter meter;
  for (double value : levels({{-20.0, 100}, {-30.0, 100}})) {
    meter.add(value);
  }
  EXPECT_NEAR(meter.getRange(), 10.0, dsp::LoudnessRangeMeter::BIN_WIDTH);
  meter.reset();
  EXPECT_EQ(meter.getCount(), 0u);
  EXPECT_EQ(meter.getRange(), 0.0);
  for (double value : levels({{-23.0, 100}})) {
    meter.add(value);
  }
  EXPECT_EQ(meter.getRange(), 0.0);
}

}  // namespace
