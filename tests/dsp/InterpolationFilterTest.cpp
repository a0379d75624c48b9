#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dsp/InterpolationFilter.h"

namespace {

TEST(InterpolationFilter, FullBandDesignIsThePlainTruncatedSinc) {
  const std::vector<double> c = dsp::InterpolationFilter<double>::design(4, 32, 1.0);
  ASSERT_EQ(c.size(), 257u);
  EXPECT_EQ(c[128], 1.0);
  EXPECT_EQ(c[124], 0.0);
  EXPECT_EQ(c[132], 0.0);
  EXPECT_NEAR(c[126], 2.0 / std::numbers::pi, 1e-15);
  for (int n = 0; n <= 256; ++n) {
    const double x = (n - 128) / 4.0;
    const double sinc = n == 128 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    EXPECT_NEAR(c[n], sinc, 1e-15) << n;
  }
}

class InterpolationBandwidth : public ::testing::TestWithParam<double> {};

// Whatever the bandwidth, the design interpolates through the input: the phase that lands on an input
// sample passes that sample alone, so c[r L] is 1 at the centre and 0 elsewhere.
TEST_P(InterpolationBandwidth, PhaseZeroPassesTheInputSamples) {
  const unsigned factor = 4, half = 8;
  const std::vector<double> c = dsp::InterpolationFilter<double>::design(factor, half, GetParam());
  ASSERT_EQ(c.size(), 2 * half * factor + 1);
  for (unsigned r = 0; r <= 2 * half; ++r) {
    EXPECT_NEAR(c[r * factor], r == half ? 1.0 : 0.0, 1e-9) << r;
  }
}

// Narrower bands make the sinc matrix ill-conditioned (at 0.5 its inverse loses six digits), so the check
// stays where the inversion is accurate.
INSTANTIATE_TEST_SUITE_P(Bandwidths, InterpolationBandwidth, ::testing::Values(0.8, 0.9, 0.95, 1.0));

TEST(InterpolationFilter, SingularDesignGivesSilenceRatherThanGarbage) {
  // With no bandwidth every entry of the matrix is 1: it cannot be inverted.
  for (const double tap : dsp::InterpolationFilter<double>::design(2, 4, 0.0)) EXPECT_EQ(tap, 0.0);
}

TEST(InterpolationFilter, IsAnFirFilterOverItsDesign) {
  dsp::InterpolationFilter<double> filter(4, 32, 1.0);
  EXPECT_EQ(filter.getFactor(), 4u);
  EXPECT_EQ(filter.getHalfLength(), 32u);
  EXPECT_EQ(filter.getBandwidth(), 1.0);
  EXPECT_EQ(filter.getNumerator(), dsp::InterpolationFilter<double>::design(4, 32, 1.0));
  EXPECT_EQ(filter.getDenominator(), std::vector<double>{1.0});

  // An impulse comes out as the taps themselves, through the FFT convolver, delayed by nothing.
  std::vector<double> x(300, 0.0), y(300);
  x[0] = 1.0;
  filter.process(x.data(), y.data(), 300, 1, false);
  for (std::size_t n = 0; n < 257; ++n) EXPECT_NEAR(y[n], filter.getNumerator()[n], 1e-14) << n;
  for (std::size_t n = 257; n < 300; ++n) EXPECT_NEAR(y[n], 0.0, 1e-14) << n;
}

TEST(InterpolationFilter, DegenerateSizesAreRaisedToOne) {
  dsp::InterpolationFilter<double> filter(0, 0, 1.0);
  EXPECT_EQ(filter.getFactor(), 1u);
  EXPECT_EQ(filter.getHalfLength(), 1u);
  EXPECT_EQ(filter.getNumerator().size(), 3u);
}

}  // namespace
