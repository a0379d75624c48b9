#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dsp/InterpolationFilter.h"
#include "dsp/PolyphaseInterpolator.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

// The literal route: zero stuffing, then the interpolation filter over the whole stuffed stream.
std::vector<double> zeroStuffedAndFiltered(const std::vector<double>& x, unsigned factor, unsigned half,
                                           double bandwidth) {
  dsp::InterpolationFilter<double> filter(factor, half, bandwidth);
  std::vector<double> stuffed(x.size() * factor, 0.0);
  for (std::size_t i = 0; i < x.size(); ++i) stuffed[i * factor] = x[i];
  filter.process(stuffed.data(), stuffed.data(), static_cast<unsigned>(stuffed.size()), 1, false);
  return stuffed;
}

struct DesignCase {
  const char* name;
  unsigned factor;
  unsigned half;
  double bandwidth;
};

struct StreamCase {
  DesignCase design;
  test::CallPattern calls;
};

class PolyphaseStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(PolyphaseStream, EqualsFilteringTheZeroStuffedSignal) {
  const DesignCase& design = GetParam().design;
  constexpr std::size_t kFrames = 12000;
  const std::vector<double> x = test::pinkNoise(kFrames, 1, 1.0, 41);
  const std::vector<double> expected =
      zeroStuffedAndFiltered(x, design.factor, design.half, design.bandwidth);
  const std::vector<double> taps =
      dsp::InterpolationFilter<double>::design(design.factor, design.half, design.bandwidth);
  dsp::PolyphaseInterpolator<double> interpolator(taps.data(), static_cast<unsigned>(taps.size()),
                                                  design.factor, 4096);
  // Read from channel 1 of a stereo buffer.
  std::vector<double> stereo(2 * kFrames, 5.0);
  for (std::size_t i = 0; i < kFrames; ++i) stereo[2 * i + 1] = x[i];
  std::vector<double> y(kFrames * design.factor);
  test::feedInCalls(kFrames, GetParam().calls.sizes, [&](std::size_t first, std::size_t count) {
    // Calls longer than the interpolator's maximum are cut by the caller.
    for (std::size_t done = 0; done < count;) {
      const std::size_t part = std::min<std::size_t>(count - done, 4096);
      interpolator.process(stereo.data() + 2 * (first + done) + 1, static_cast<unsigned>(part), 2,
                           y.data() + (first + done) * design.factor);
      done += part;
    }
  });
  double largest = 0.0;
  for (const double v : expected) largest = std::max(largest, std::fabs(v));
  // The literal route rounds through FFTs; 1e-12 of the signal is far below any real fault.
  for (std::size_t n = 0; n < y.size(); ++n) ASSERT_NEAR(y[n], expected[n], 1e-12 * largest) << n;
}

std::vector<StreamCase> streamCases() {
  const std::vector<DesignCase> designs = {
      {"TruePeak", 4, 32, 1.0},
      {"NarrowerBand", 4, 16, 0.9},
      {"ThreeTimes", 3, 8, 1.0},
  };
  std::vector<StreamCase> cases;
  for (const auto& design : designs) {
    for (const auto& calls : test::callPatterns()) cases.push_back({design, calls});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, PolyphaseStream, ::testing::ValuesIn(streamCases()), [](const auto& info) {
  return std::string(info.param.design.name) + info.param.calls.name;
});

TEST(PolyphaseInterpolator, ResetForgetsThePastInputs) {
  const std::vector<double> taps = dsp::InterpolationFilter<double>::design(4, 32, 1.0);
  dsp::PolyphaseInterpolator<double> used(taps.data(), 257, 4, 512), fresh(taps.data(), 257, 4, 512);
  const std::vector<double> x = test::whiteNoise(512, 1, 1.0, 42);
  std::vector<double> a(2048), b(2048);
  used.process(x.data(), 512, 1, a.data());
  used.reset();
  used.process(x.data(), 512, 1, a.data());
  fresh.process(x.data(), 512, 1, b.data());
  EXPECT_EQ(a, b);
}

TEST(PolyphaseInterpolator, CutsCallsToItsMaximum) {
  const double taps[] = {1.0};
  dsp::PolyphaseInterpolator<double> interpolator(taps, 1, 2, 4);
  const double x[] = {1, 2, 3, 4, 5, 6};
  std::vector<double> y(12, -1.0);
  interpolator.process(x, 6, 1, y.data());
  EXPECT_EQ(y, (std::vector<double>{1, 0, 2, 0, 3, 0, 4, 0, -1, -1, -1, -1}));
}

}  // namespace
