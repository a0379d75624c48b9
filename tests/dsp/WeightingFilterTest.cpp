#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dsp/HeadWeightingFilter.h"
#include "dsp/KWeightingFilter.h"
#include "dsp/Loudness.h"
#include "dsp/RlbWeightingFilter.h"
#include "tests/dsp/TestSignals.h"

namespace {

// ITU-R BS.1770's coefficients at 48 kHz, and the same stages re-designed for 44.1 kHz (given to six
// decimals, hence the tolerance of half a unit in the sixth).
struct CoefficientCase {
  const char* name;
  double rate;
  bool head;
  std::vector<double> b;
  std::vector<double> a;
  double tolerance;
};

class WeightingCoefficients : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(WeightingCoefficients, MatchTheStandardsFigures) {
  const CoefficientCase& param = GetParam();
  std::unique_ptr<dsp::IirFilter<double>> filter;
  if (param.head) {
    filter = std::make_unique<dsp::HeadWeightingFilter<double>>(param.rate);
  } else {
    filter = std::make_unique<dsp::RlbWeightingFilter<double>>(param.rate);
  }
  EXPECT_EQ(filter->getSampleRate(), param.rate);
  ASSERT_EQ(filter->getNumerator().size(), 3u);
  ASSERT_EQ(filter->getDenominator().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(filter->getNumerator()[i], param.b[i], param.tolerance) << "b" << i;
    EXPECT_NEAR(filter->getDenominator()[i], param.a[i], param.tolerance) << "a" << i;
  }
}

const std::vector<CoefficientCase> kCoefficientCases = {
    {"Head48k",
     48000.0,
     true,
     {1.53512485958697, -2.69169618940638, 1.19839281085285},
     {1.0, -1.69065929318241, 0.73248077421585},
     1e-13},
    {"Rlb48k", 48000.0, false, {1.0, -2.0, 1.0}, {1.0, -1.99004745483398, 0.99007225036621}, 1e-13},
    {"Head44k1", 44100.0, true, {1.530880, -2.651351, 1.169344}, {1.0, -1.663902, 0.712775}, 5e-7},
    {"Rlb44k1", 44100.0, false, {0.999560, -1.999120, 0.999560}, {1.0, -1.989170, 0.989199}, 5e-7},
};

INSTANTIATE_TEST_SUITE_P(Rates, WeightingCoefficients, ::testing::ValuesIn(kCoefficientCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<double> multiply(const std::vector<double>& left, const std::vector<double>& right) {
  std::vector<double> product(left.size() + right.size() - 1, 0.0);
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = 0; j < right.size(); ++j) product[i + j] += left[i] * right[j];
  }
  return product;
}

// One fourth-order recursion whose polynomials are the products of the two stages' (head first).
TEST(KWeightingFilter, IsTheProductOfTheTwoStages) {
  for (std::size_t r = 0; r < 2; ++r) {
    const CoefficientCase& head = kCoefficientCases[2 * r];
    const CoefficientCase& rlb = kCoefficientCases[2 * r + 1];
    SCOPED_TRACE(head.rate);
    dsp::KWeightingFilter<double> filter(head.rate);
    EXPECT_EQ(filter.getSampleRate(), head.rate);
    const std::vector<double> b = multiply(head.b, rlb.b);
    const std::vector<double> a = multiply(head.a, rlb.a);
    ASSERT_EQ(filter.getNumerator().size(), 5u);
    ASSERT_EQ(filter.getDenominator().size(), 5u);
    // The 44.1 kHz figures carry six decimals; their products are good to about 1e-5.
    const double tolerance = head.tolerance < 1e-12 ? 1e-12 : 1e-5;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(filter.getNumerator()[i], b[i], tolerance) << "b" << i;
      EXPECT_NEAR(filter.getDenominator()[i], a[i], tolerance) << "a" << i;
    }
  }
}

class KWeightingCalibration : public ::testing::TestWithParam<double> {};

// BS.1770's calibration: a 997 Hz sine of amplitude 1 in one channel reads -3.01 LUFS. Measured over the
// second second, once the filter has settled.
TEST_P(KWeightingCalibration, ReadsMinusThreePointZeroOneLufsFor997Hz) {
  const double rate = GetParam();
  const auto frames = static_cast<std::size_t>(2 * rate);
  std::vector<double> x = test::sine(rate, 997.0, 1.0, frames, 1);
  dsp::KWeightingFilter<double> filter(rate);
  filter.process(x.data(), x.data(), static_cast<unsigned>(frames), 1, false);
  double sum = 0.0;
  for (std::size_t i = frames / 2; i < frames; ++i) sum += x[i] * x[i];
  // The figure -3.01 is itself rounded to the hundredth.
  EXPECT_NEAR(dsp::loudnessFromMeanSquare(sum / (frames - frames / 2)), -3.01, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Rates, KWeightingCalibration,
                         ::testing::Values(44100.0, 48000.0, 96000.0, 192000.0));

}  // namespace
