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
      {"TwiceOver", 2, 8, 1.0},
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

// Symmetric taps are summed in mirrored pairs: phases j and factor - j together, and a middle phase that is
// its own mirror. Factors 2 (a middle phase only), 3 (a pair only) and 4 (both) against the convolution of
// the zero-stuffed signal, summed plainly.
TEST(PolyphaseInterpolator, SymmetricTapsGiveThePlainConvolution) {
  constexpr std::size_t kFrames = 5000;
  const std::vector<double> x = test::pinkNoise(kFrames, 1, 1.0, 44);
  for (const unsigned factor : {2u, 3u, 4u}) {
    SCOPED_TRACE(factor);
    // A design made exactly symmetric: each tap and its mirror take their mean.
    std::vector<double> taps = dsp::InterpolationFilter<double>::design(factor, 8, 0.9);
    for (std::size_t n = 0; n < taps.size() / 2; ++n) {
      const double mean = 0.5 * (taps[n] + taps[taps.size() - 1 - n]);
      taps[n] = taps[taps.size() - 1 - n] = mean;
    }
    std::vector<double> expected(kFrames * factor, 0.0);
    for (std::size_t n = 0; n < expected.size(); ++n) {
      for (std::size_t k = 0; k < taps.size() && k <= n; ++k) {
        if ((n - k) % factor == 0) expected[n] += taps[k] * x[(n - k) / factor];
      }
    }
    dsp::PolyphaseInterpolator<double> interpolator(taps.data(), static_cast<unsigned>(taps.size()), factor,
                                                    4096);
    std::vector<double> y(kFrames * factor);
    test::feedInCalls(kFrames, {1, 7, 100, 4096, 31, 2}, [&](std::size_t first, std::size_t count) {
      interpolator.process(x.data() + first, static_cast<unsigned>(count), 1, y.data() + factor * first);
    });
    double largest = 0.0;
    for (const double v : expected) largest = std::max(largest, std::fabs(v));
    for (std::size_t n = 0; n < y.size(); ++n) ASSERT_NEAR(y[n], expected[n], 1e-13 * largest) << n;
  }
}

// Every output is summed by the same operations however the calls cut the stream, to the last bit.
TEST(PolyphaseInterpolator, CallSizesDoNotChangeAnOutput) {
  constexpr std::size_t kFrames = 9000;
  const std::vector<double> x = test::pinkNoise(kFrames, 1, 1.0, 43);
  const std::vector<double> taps = dsp::InterpolationFilter<double>::design(4, 32, 1.0);
  const auto run = [&](const std::vector<std::size_t>& sizes) {
    dsp::PolyphaseInterpolator<double> interpolator(taps.data(), static_cast<unsigned>(taps.size()), 4, 4096);
    std::vector<double> y(4 * kFrames);
    test::feedInCalls(kFrames, sizes, [&](std::size_t first, std::size_t count) {
      interpolator.process(x.data() + first, static_cast<unsigned>(count), 1, y.data() + 4 * first);
    });
    return y;
  };
  const std::vector<double> whole = run({4096});
  const std::vector<std::vector<std::size_t>> patterns = {{1}, {3, 5, 13}, {100}, {333}, {1, 7, 4096, 31, 2}};
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(run(patterns[p]), whole);
  }
}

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
