#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "dsp/CascadedIirFilter.h"
#include "dsp/FirFilter.h"
#include "dsp/IirFilter.h"
#include "dsp/ZeroPoleGain.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

// The difference equation y[n] = sum b[k] x[n-k] - sum a[k] y[n-k] (a[0] = 1), in long double.
std::vector<double> differenceEquation(const std::vector<double>& b, const std::vector<double>& a,
                                       const std::vector<double>& x) {
  std::vector<long double> y(x.size());
  for (std::size_t n = 0; n < x.size(); ++n) {
    long double sum = 0;
    for (std::size_t k = 0; k < b.size() && k <= n; ++k) sum += static_cast<long double>(b[k]) * x[n - k];
    for (std::size_t k = 1; k < a.size() && k <= n; ++k) sum -= static_cast<long double>(a[k]) * y[n - k];
    y[n] = sum;
  }
  return std::vector<double>(y.begin(), y.end());
}

TEST(IirFilter, NewFilterIsTheIdentity) {
  dsp::IirFilter<double> filter;
  EXPECT_EQ(filter.getNumerator(), std::vector<double>{1.0});
  EXPECT_EQ(filter.getDenominator(), std::vector<double>{1.0});
  EXPECT_EQ(filter.getSampleRate(), 0.0);
  const std::vector<double> x = test::whiteNoise(5000, 1, 1.0, 31);
  std::vector<double> y(5000);
  filter.process(x.data(), y.data(), 5000, 1, false);
  EXPECT_EQ(y, x);
}

TEST(IirFilter, NormalisesByTheFirstDenominatorCoefficient) {
  dsp::IirFilter<double> filter;
  const double b[] = {2.0, 4.0};
  const double a[] = {2.0, 1.0, -0.5};
  ASSERT_TRUE(filter.setCoefficients(b, 2, a, 3));
  EXPECT_EQ(filter.getNumerator(), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(filter.getDenominator(), (std::vector<double>{1.0, 0.5, -0.25}));
}

TEST(IirFilter, RefusesCoefficientsItCannotNormalise) {
  dsp::IirFilter<double> filter;
  const double b[] = {0.5, 0.5};
  const double a[] = {1.0, -0.5};
  ASSERT_TRUE(filter.setCoefficients(b, 2, a, 2));
  const double zeroLead[] = {0.0, 1.0};
  EXPECT_FALSE(filter.setCoefficients(b, 2, zeroLead, 2));
  EXPECT_FALSE(filter.setCoefficients(b, 0, a, 2));
  EXPECT_FALSE(filter.setCoefficients(b, 2, a, 0));
  EXPECT_EQ(filter.getNumerator(), (std::vector<double>{0.5, 0.5}));
  EXPECT_EQ(filter.getDenominator(), (std::vector<double>{1.0, -0.5}));
}

struct DesignCase {
  const char* name;
  std::vector<double> b;
  std::vector<double> a;
};

struct StreamCase {
  DesignCase design;
  test::CallPattern calls;
};

class IirFilterStream : public ::testing::TestWithParam<StreamCase> {};

// Streamed in any call sizes, the filter is its difference equation over the whole stream: the convolver's
// tail and the recursion state carry over from call to call.
TEST_P(IirFilterStream, FollowsTheDifferenceEquation) {
  const DesignCase& design = GetParam().design;
  constexpr std::size_t kFrames = 12000;
  const std::vector<double> x = test::whiteNoise(kFrames, 1, 1.0, 32);
  const std::vector<double> expected = differenceEquation(design.b, design.a, x);
  dsp::IirFilter<double> filter;
  ASSERT_TRUE(filter.setCoefficients(design.b.data(), static_cast<unsigned>(design.b.size()), design.a.data(),
                                     static_cast<unsigned>(design.a.size())));
  // Filtered in place in channel 1 of a stereo buffer, next to a channel that must stay as it is.
  std::vector<double> buffer(2 * kFrames);
  for (std::size_t i = 0; i < kFrames; ++i) {
    buffer[2 * i] = -1.0;
    buffer[2 * i + 1] = x[i];
  }
  test::feedInCalls(kFrames, GetParam().calls.sizes, [&](std::size_t first, std::size_t count) {
    double* lane = buffer.data() + 2 * first + 1;
    filter.process(lane, lane, static_cast<unsigned>(count), 2, false);
  });
  for (std::size_t i = 0; i < kFrames; ++i) {
    ASSERT_EQ(buffer[2 * i], -1.0) << i;
    ASSERT_NEAR(buffer[2 * i + 1], expected[i], 1e-10) << i;
  }
}

std::vector<StreamCase> streamCases() {
  const std::vector<DesignCase> designs = {
      {"OnePole", {0.2}, {1.0, -0.8}},
      {"Biquad", {0.3, 0.2, -0.1}, {1.0, -1.2, 0.5}},
      {"FourthOrder", {1.5, -2.7, 1.2, 0.1, -0.05}, {1.0, -1.6, 0.7, 0.1, -0.05}},
      {"LongNumeratorThroughFft", test::whiteNoise(40, 1, 0.2, 33), {1.0, -0.5}},
  };
  std::vector<StreamCase> cases;
  for (const auto& design : designs) {
    for (const auto& calls : test::callPatterns()) cases.push_back({design, calls});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, IirFilterStream, ::testing::ValuesIn(streamCases()), [](const auto& info) {
  return std::string(info.param.design.name) + info.param.calls.name;
});

TEST(IirFilter, AfterResetTheSameBlockGivesTheSameOutput) {
  dsp::IirFilter<double> filter;
  const double b[] = {0.3, 0.2, -0.1};
  const double a[] = {1.0, -1.2, 0.5};
  ASSERT_TRUE(filter.setCoefficients(b, 3, a, 3));
  const std::vector<double> x = test::whiteNoise(3000, 1, 1.0, 34);
  std::vector<double> first(3000), second(3000);
  filter.process(x.data(), first.data(), 3000, 1, false);
  filter.reset();
  filter.process(x.data(), second.data(), 3000, 1, false);
  EXPECT_EQ(first, second);
}

struct NonFiniteCase {
  const char* name;
  double value;
};

class IirFilterNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

// A NaN or an infinity spoils the rest of the call it arrives in and nothing after it: the next call is
// filtered as by a fresh filter, where the recursion alone would carry it on for ever.
TEST_P(IirFilterNonFinite, SpoilsOnlyTheCallItArrivesIn) {
  const double b[] = {0.3, 0.2, -0.1};
  const double a[] = {1.0, -1.2, 0.5};
  dsp::IirFilter<double> filter, fresh;
  ASSERT_TRUE(filter.setCoefficients(b, 3, a, 3));
  ASSERT_TRUE(fresh.setCoefficients(b, 3, a, 3));
  std::vector<double> spoiled = test::whiteNoise(1000, 1, 1.0, 36);
  spoiled[500] = GetParam().value;
  filter.process(spoiled.data(), spoiled.data(), 1000, 1, false);
  EXPECT_TRUE(std::isfinite(spoiled[499]));
  EXPECT_FALSE(std::isfinite(spoiled[999]));

  const std::vector<double> x = test::whiteNoise(3000, 1, 1.0, 37);
  std::vector<double> after(3000), expected(3000);
  filter.process(x.data(), after.data(), 3000, 1, false);
  fresh.process(x.data(), expected.data(), 3000, 1, false);
  EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IirFilterNonFinite,
    ::testing::Values(NonFiniteCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                      NonFiniteCase{"PlusInfinity", std::numeric_limits<double>::infinity()},
                      NonFiniteCase{"MinusInfinity", -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IirFilter, ExpandsZerosPolesAndGain) {
  dsp::ZeroPoleGain zpk;
  zpk.zeros = {0.5, -0.25};
  zpk.poles = {{0.9, 0.1}, {0.9, -0.1}};
  zpk.gain = 2.0;
  dsp::IirFilter<double> filter;
  ASSERT_TRUE(filter.setZerosPolesGain(zpk));
  // (1 - 0.5 z^-1)(1 + 0.25 z^-1) = 1 - 0.25 z^-1 - 0.125 z^-2; a conjugate pair p gives
  // 1 - 2 Re(p) z^-1 + |p|^2 z^-2.
  const std::vector<double> b = {2.0, -0.5, -0.25};
  const std::vector<double> a = {1.0, -1.8, 0.82};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(filter.getNumerator()[i], b[i], 1e-15) << i;
    EXPECT_NEAR(filter.getDenominator()[i], a[i], 1e-15) << i;
  }
}

TEST(ZeroPoleGain, RoundTripThroughTheAnalogPlaneAtOneRateChangesNothing) {
  dsp::ZeroPoleGain zpk;
  zpk.zeros = {{0.8, 0.1}, {0.8, -0.1}};
  zpk.poles = {{0.7, 0.2}, {0.7, -0.2}};
  zpk.gain = 1.5;
  const dsp::ZeroPoleGain original = zpk;
  zpk.toAnalog(48000.0);
  zpk.toDigital(48000.0);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_LT(std::abs(zpk.zeros[i] - original.zeros[i]), 1e-12);
    EXPECT_LT(std::abs(zpk.poles[i] - original.poles[i]), 1e-12);
  }
  EXPECT_LT(std::abs(zpk.gain - original.gain), 1e-12);
}

TEST(ZeroPoleGain, AnalogZerosMissingFromTheDigitalDesignGoToNyquist) {
  // One analog pole at -a and no zero: the bilinear transform puts the missing zero at z = -1.
  dsp::ZeroPoleGain zpk;
  zpk.poles = {-1000.0};
  zpk.toDigital(48000.0);
  ASSERT_EQ(zpk.zeros.size(), 1u);
  EXPECT_EQ(zpk.zeros[0], std::complex<double>(-1.0, 0.0));
  const double c = 96000.0;
  EXPECT_NEAR(zpk.poles[0].real(), (c - 1000.0) / (c + 1000.0), 1e-15);
  EXPECT_NEAR(zpk.gain.real(), 1.0 / (c + 1000.0), 1e-18);
  EXPECT_EQ(zpk.gain.imag(), 0.0);
}

TEST(CascadedIirFilter, EqualsItsStagesInSeries) {
  dsp::IirFilter<double> first, second;
  const double b1[] = {0.3, 0.2, -0.1}, a1[] = {1.0, -1.2, 0.5};
  const double b2[] = {1.0, -1.0}, a2[] = {1.0, -0.9};
  ASSERT_TRUE(first.setCoefficients(b1, 3, a1, 3));
  ASSERT_TRUE(second.setCoefficients(b2, 2, a2, 2));
  dsp::IirFilter<double>* const stages[] = {&first, &second};
  dsp::CascadedIirFilter<double> cascade(stages, 2);
  EXPECT_EQ(cascade.getNumerator().size(), 4u);
  EXPECT_EQ(cascade.getDenominator().size(), 4u);

  const std::vector<double> x = test::whiteNoise(5000, 1, 1.0, 35);
  std::vector<double> inSeries(5000), together(5000);
  first.process(x.data(), inSeries.data(), 5000, 1, false);
  second.process(inSeries.data(), inSeries.data(), 5000, 1, false);
  cascade.process(x.data(), together.data(), 5000, 1, false);
  for (std::size_t i = 0; i < 5000; ++i) ASSERT_NEAR(together[i], inSeries[i], 1e-10) << i;
}

TEST(FirFilter, IsTheConvolutionWithItsTaps) {
  const std::vector<double> taps = {0.25, 0.5, 0.25};
  dsp::FirFilter<double> filter(taps.data(), 3);
  EXPECT_EQ(filter.getNumerator(), taps);
  EXPECT_EQ(filter.getDenominator(), std::vector<double>{1.0});
  const double x[] = {1.0, 0.0, 0.0, 2.0, 0.0};
  double y[5];
  filter.process(x, y, 5, 1, false);
  const double expected[] = {0.25, 0.5, 0.25, 0.5, 1.0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(y[i], expected[i]) << i;
}

}  // namespace
