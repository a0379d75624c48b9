// The interleaved weighting against its plain route, one KWeightingFilter per channel: every output must
// be the very same double, whatever the channel count and however the stream is cut into calls.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dsp/InterleavedKWeightingFilter.h"
#include "dsp/KWeightingFilter.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

// One KWeightingFilter per channel, each called with the same frame counts.
class PlainWeighting {
 public:
  PlainWeighting(double rate, unsigned channels) {
    for (unsigned c = 0; c < channels; ++c)
      filters_.push_back(std::make_unique<dsp::KWeightingFilter<double>>(rate));
  }

  void process(const double* in, double* out, unsigned channels, unsigned frames) {
    for (unsigned c = 0; c < channels; ++c) filters_[c]->process(in + c, out + c, frames, channels, false);
  }

 private:
  std::vector<std::unique_ptr<dsp::KWeightingFilter<double>>> filters_;
};

struct WeightingCase {
  std::string name;
  double rate;
  unsigned channels;
  test::CallPattern calls;
};

void PrintTo(const WeightingCase& param, std::ostream* out) {
  *out << param.name;
}

class InterleavedWeighting : public ::testing::TestWithParam<WeightingCase> {};

TEST_P(InterleavedWeighting, GivesThePlainFiltersOutputsExactly) {
  const WeightingCase& param = GetParam();
  constexpr std::size_t kFrames = 30000;
  // Loud, quiet and silent stretches, so that the recursion both rings and settles.
  const std::vector<double> x = test::alternate(test::pinkNoise(kFrames, param.channels, 0.8, 71),
                                                param.channels, 5000, {1.0, 1e-3, 0.0});
  std::vector<double> expected(x.size()), actual(x.size());
  PlainWeighting plain(param.rate, param.channels);
  dsp::InterleavedKWeightingFilter<double> interleaved(param.rate, param.channels);
  EXPECT_EQ(interleaved.getChannelCount(), param.channels);
  EXPECT_EQ(interleaved.getSampleRate(), param.rate);
  test::feedInCalls(kFrames, param.calls.sizes, [&](std::size_t first, std::size_t count) {
    const std::size_t at = first * param.channels;
    plain.process(x.data() + at, expected.data() + at, param.channels, static_cast<unsigned>(count));
    interleaved.process(x.data() + at, actual.data() + at, param.channels, static_cast<unsigned>(count));
  });
  for (std::size_t n = 0; n < x.size(); ++n) {
    ASSERT_EQ(actual[n], expected[n]) << "frame " << n / param.channels << " channel " << n % param.channels;
  }
}

std::vector<WeightingCase> weightingCases() {
  std::vector<WeightingCase> cases;
  for (const double rate : {44100.0, 48000.0}) {
    for (const unsigned channels : {1u, 2u, 3u, 5u}) {
      for (const auto& calls : test::callPatterns()) {
        const std::string name = std::to_string(static_cast<int>(rate)) + "Hz" + std::to_string(channels) +
                                 "Channels" + calls.name;
        cases.push_back({name, rate, channels, calls});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RatesChannelsAndCalls, InterleavedWeighting, ::testing::ValuesIn(weightingCases()),
                         [](const auto& info) { return info.param.name; });

// Weighting in place, as the meters do, and fewer channels than the filter holds: the others keep their
// state for a later call that includes them.
TEST(InterleavedKWeightingFilter, WeighsInPlaceAndLeavesChannelsPastTheCallAlone) {
  constexpr double kRate = 48000.0;
  const std::vector<double> x = test::pinkNoise(4000, 3, 0.5, 72);
  PlainWeighting plain(kRate, 3);
  dsp::InterleavedKWeightingFilter<double> interleaved(kRate, 3);
  std::vector<double> expected = x, actual = x;
  plain.process(expected.data(), expected.data(), 3, 1000);
  interleaved.process(actual.data(), actual.data(), 3, 1000);
  // Two channels for a while, packed two to a frame.
  std::vector<double> pairExpected(2000 * 2), pairActual(2000 * 2);
  for (std::size_t i = 0; i < 2000; ++i) {
    pairExpected[2 * i] = pairActual[2 * i] = x[3 * (1000 + i)];
    pairExpected[2 * i + 1] = pairActual[2 * i + 1] = x[3 * (1000 + i) + 1];
  }
  plain.process(pairExpected.data(), pairExpected.data(), 2, 2000);
  interleaved.process(pairActual.data(), pairActual.data(), 2, 2000);
  EXPECT_EQ(pairActual, pairExpected);
  plain.process(expected.data() + 3 * 3000, expected.data() + 3 * 3000, 3, 1000);
  interleaved.process(actual.data() + 3 * 3000, actual.data() + 3 * 3000, 3, 1000);
  for (std::size_t n = 0; n < 3 * 1000; ++n) EXPECT_EQ(actual[n], expected[n]) << n;
  for (std::size_t n = 3 * 3000; n < x.size(); ++n) EXPECT_EQ(actual[n], expected[n]) << n;
}

// A NaN in one channel spoils that channel's call, as in KWeightingFilter; the next call starts it clean,
// and its neighbour in the same vector register never notices.
TEST(InterleavedKWeightingFilter, ANonFiniteSampleSpoilsItsOwnChannelForOneCall) {
  constexpr double kRate = 48000.0;
  std::vector<double> x = test::pinkNoise(3000, 2, 0.5, 73);
  x[2 * 500] = std::numeric_limits<double>::quiet_NaN();
  PlainWeighting plain(kRate, 2);
  dsp::InterleavedKWeightingFilter<double> interleaved(kRate, 2);
  std::vector<double> expected(x.size()), actual(x.size());
  for (std::size_t first = 0; first < 3000; first += 1000) {
    plain.process(x.data() + 2 * first, expected.data() + 2 * first, 2, 1000);
    interleaved.process(x.data() + 2 * first, actual.data() + 2 * first, 2, 1000);
  }
  EXPECT_TRUE(std::isnan(actual[2 * 999]));
  EXPECT_TRUE(std::isfinite(actual[2 * 1000]));
  for (std::size_t n = 0; n < x.size(); ++n) {
    if (std::isnan(expected[n])) {
      EXPECT_TRUE(std::isnan(actual[n])) << n;
    } else {
      EXPECT_EQ(actual[n], expected[n]) << n;
    }
  }
}

TEST(InterleavedKWeightingFilter, ResetsStartAfresh) {
  constexpr double kRate = 48000.0;
  const std::vector<double> x = test::pinkNoise(2000, 2, 0.5, 74);
  dsp::InterleavedKWeightingFilter<double> used(kRate, 2), untouched(kRate, 2);
  std::vector<double> a(x.size()), b(x.size()), c(x.size());
  used.process(x.data(), a.data(), 2, 2000);
  untouched.process(x.data(), b.data(), 2, 2000);

  // Resetting the right channel only: the left carries on, the right starts as a new filter's does.
  used.resetChannel(1);
  used.process(x.data(), a.data(), 2, 2000);
  untouched.process(x.data(), b.data(), 2, 2000);
  dsp::InterleavedKWeightingFilter<double> fresh(kRate, 2);
  fresh.process(x.data(), c.data(), 2, 2000);
  for (std::size_t i = 0; i < 2000; ++i) {
    ASSERT_EQ(a[2 * i], b[2 * i]) << i;
    ASSERT_EQ(a[2 * i + 1], c[2 * i + 1]) << i;
  }
  EXPECT_NE(a, c);

  used.reset();
  used.process(x.data(), a.data(), 2, 2000);
  EXPECT_EQ(a, c);
}

}  // namespace
