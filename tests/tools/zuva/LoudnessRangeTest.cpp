#include <gtest/gtest.h>

#include <vector>

#include "tools/zuva/LoudnessRange.h"

namespace zuva {
namespace {

std::vector<double> levels(std::initializer_list<std::pair<double, int>> runs) {
  std::vector<double> values;
  for (const auto& [level, count] : runs) {
    values.insert(values.end(), count, level);
  }
  return values;
}

TEST(LoudnessRange, IsTheSpreadBetweenTheTenthAndNinetyFifthPercentiles) {
  const struct {
    const char* name;
    std::vector<double> values;
    double range;
  } cases[] = {
      {"nothing", {}, 0.0},
      {"all below -70 LUFS", levels({{-75.0, 100}}), 0.0},
      {"steady", levels({{-23.0, 100}}), 0.0},
      {"two halves", levels({{-20.0, 100}, {-30.0, 100}}), 10.0},
      // The 10th percentile of 100 values is the 11th lowest (nearest rank of 0.1 * 99).
      {"ten low values of a hundred", levels({{-30.0, 10}, {-20.0, 90}}), 0.0},
      {"eleven low values of a hundred", levels({{-30.0, 11}, {-20.0, 89}}), 10.0},
      // More than 20 LU below the energy mean (about -23 LUFS) is set aside.
      {"relative gate", levels({{-20.0, 100}, {-45.0, 100}}), 0.0},
      {"absolute gate", levels({{-40.0, 100}, {-80.0, 100}}), 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(loudness_range(c.values), c.range, 1e-9);
  }
}

}  // namespace
}  // namespace zuva
