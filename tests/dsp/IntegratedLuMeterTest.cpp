#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dsp/AbstractKWeightingProcessor.h"
#include "dsp/IntegratedLuMeter.h"
#include "dsp/Loudness.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr double kRate = 48000.0;
const double kFloor = dsp::loudnessFromMeanSquare(0.0);
// A block's loudness is replaced by its bin's centre: up to half of the 0.07 LU bin width away.
constexpr double kHalfBin = 0.035;

// Samples of constant magnitude (alternating sign) give every block exactly the same mean square, so the
// loudness of a stretch fed with weighting off is known exactly.
std::vector<double> steadyLevel(double lufs, std::size_t frames, unsigned channels, unsigned channel) {
  const double amplitude = std::sqrt(std::pow(10.0, (lufs + 0.691) / 10.0));
  std::vector<double> x(frames * channels, 0.0);
  for (std::size_t i = 0; i < frames; ++i) x[i * channels + channel] = i % 2 ? -amplitude : amplitude;
  return x;
}

struct GeometryCase {
  double rate;
  unsigned block;
  unsigned hop;
};

class IntegratedGeometry : public ::testing::TestWithParam<GeometryCase> {};

// 0.4 s blocks with 75 % overlap; the first is evaluated after exactly one block length, the next one hop
// later.
TEST_P(IntegratedGeometry, EvaluatesTheFirstBlockAfterOneBlockLengthThenEveryHop) {
  const GeometryCase& param = GetParam();
  dsp::IntegratedLuMeter<double> meter(param.rate);
  EXPECT_EQ(meter.getBlockLength(), param.block);
  EXPECT_EQ(meter.getHop(), param.hop);
  EXPECT_EQ(meter.getChannelCount(), 5u);
  meter.setWeightingEnabled(false);
  const std::vector<double> x = steadyLevel(-20.0, param.block + 2 * param.hop, 1, 0);
  meter.process(x.data(), 1, param.block - 1);
  EXPECT_EQ(meter.getBlockCount(), 0u);
  meter.process(x.data(), 1, 1);
  EXPECT_EQ(meter.getBlockCount(), 1u);
  meter.process(x.data(), 1, param.hop - 1);
  EXPECT_EQ(meter.getBlockCount(), 1u);
  meter.process(x.data(), 1, 1);
  EXPECT_EQ(meter.getBlockCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Rates, IntegratedGeometry,
                         ::testing::Values(GeometryCase{44100.0, 17640, 4410},
                                           GeometryCase{48000.0, 19200, 4800},
                                           GeometryCase{96000.0, 38400, 9600},
                                           GeometryCase{192000.0, 76800, 19200}));

struct PositionCase {
  const char* name;
  std::vector<unsigned> channels;  // positions carrying the sine
  double amplitude;
  double expected;  // LUFS
};

class IntegratedPositions : public ::testing::TestWithParam<PositionCase> {};

// The calibration sine (997 Hz, amplitude 1) reads -3.01 LUFS in one channel; each further front channel
// adds its power, the surround positions weigh 1.41 (+1.49 LU). Blocks louder than 0 LUFS all land in the
// top bin, whose centre is -0.035 LUFS.
TEST_P(IntegratedPositions, WeighsEachPositionByBs1770) {
  constexpr unsigned kChannels = 5;
  const std::vector<double> sine = test::sine(kRate, 997.0, GetParam().amplitude, 5 * 48000, 1);
  std::vector<double> x(sine.size() * kChannels, 0.0);
  for (std::size_t i = 0; i < sine.size(); ++i) {
    for (const unsigned c : GetParam().channels) x[i * kChannels + c] = sine[i];
  }
  dsp::IntegratedLuMeter<double> meter(kRate);
  meter.process(x.data(), kChannels, static_cast<unsigned>(sine.size()));
  // Half a bin, plus the calibration figure's own rounding to the hundredth.
  EXPECT_NEAR(meter.getIntegratedLoudness(), GetParam().expected, kHalfBin + 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Sine997, IntegratedPositions,
    ::testing::Values(PositionCase{"Left", {0}, 1.0, -3.01},
                      PositionCase{"LeftRight", {0, 1}, 1.0, -3.01 + 3.0103},
                      PositionCase{"Centre", {2}, 1.0, -3.01},
                      PositionCase{"LeftSurround", {3}, 1.0, -3.01 + 10 * std::log10(1.41)},
                      PositionCase{"AllFive", {0, 1, 2, 3, 4}, 0.1, -3.01 - 20.0 + 10 * std::log10(5.82)},
                      PositionCase{"AllFiveAboveTheHistogram", {0, 1, 2, 3, 4}, 1.0, -0.035}),
    [](const auto& info) { return std::string(info.param.name); });

struct GatingCase {
  const char* name;
  double first;   // LUFS of the first minute
  double second;  // LUFS of the second minute
  bool gate;
  double expected;
};

class IntegratedGating : public ::testing::TestWithParam<GatingCase> {};

// Two minutes at two levels. With the gate on, blocks more than 10 LU below the ungated loudness drop out;
// with it off, the second pass keeps the blocks at or above the ungated loudness. The few blocks that
// straddle the change move the result by about 0.01 LU.
TEST_P(IntegratedGating, KeepsTheBlocksTheGatesLetThrough) {
  const GatingCase& param = GetParam();
  std::vector<double> x = steadyLevel(param.first, 60 * 48000, 1, 0);
  const std::vector<double> second = steadyLevel(param.second, 60 * 48000, 1, 0);
  x.insert(x.end(), second.begin(), second.end());
  dsp::IntegratedLuMeter<double> meter(kRate);
  meter.setWeightingEnabled(false);
  meter.setGateEnabled(param.gate);
  EXPECT_EQ(meter.isGateEnabled(), param.gate);
  meter.process(x.data(), 1, static_cast<unsigned>(x.size()));
  EXPECT_NEAR(meter.getIntegratedLoudness(), param.expected, kHalfBin + 0.015);
}

// Equal durations: the energy mean of the two levels.
double both(double a, double b) {
  return 10 * std::log10((std::pow(10.0, a / 10) + std::pow(10.0, b / 10)) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    TwoMinutes, IntegratedGating,
    ::testing::Values(GatingCase{"QuietHalfBelowRelativeGate", -20.0, -40.0, true, -20.0},
                      GatingCase{"QuietHalfBelowRelativeGateGateOff", -20.0, -40.0, false, -20.0},
                      GatingCase{"QuietHalfAboveRelativeGate", -20.0, -28.0, true, both(-20.0, -28.0)},
                      GatingCase{"QuietHalfAboveRelativeGateGateOff", -20.0, -28.0, false, -20.0},
                      GatingCase{"QuietHalfBelowAbsoluteGate", -30.0, -75.0, true, -30.0}),
    [](const auto& info) { return std::string(info.param.name); });

class IntegratedCalls : public ::testing::TestWithParam<test::CallPattern> {};

// Blocks fall at the same frames and the filters carry their state, whatever the calls' sizes.
TEST_P(IntegratedCalls, CountTheSameBlocksWhateverTheCallSizes) {
  constexpr std::size_t kFrames = 100000;
  const std::vector<double> x =
      test::alternate(test::pinkNoise(kFrames, 2, 0.5, 65), 2, 12000, {1.0, 0.1, 0.01});
  dsp::IntegratedLuMeter<double> whole(kRate), split(kRate);
  whole.process(x.data(), 2, kFrames);
  test::feedInCalls(kFrames, GetParam().sizes, [&](std::size_t first, std::size_t count) {
    split.process(x.data() + 2 * first, 2, static_cast<unsigned>(count));
  });
  EXPECT_EQ(split.getBlockCount(), whole.getBlockCount());
  EXPECT_NEAR(split.getIntegratedLoudness(), whole.getIntegratedLoudness(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Calls, IntegratedCalls, ::testing::ValuesIn(test::callPatterns()),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain route: every block sums its whole ring, frame by frame, and its loudness is counted in a
// histogram of the meter's bins, gated as the meter gates. The meter sums each hop once where a block is
// four of them; both must count every block in the same bin.
class PlainIntegratedMeter : public dsp::AbstractKWeightingProcessor<double> {
 public:
  using Meter = dsp::IntegratedLuMeter<double>;

  explicit PlainIntegratedMeter(double rate) : AbstractKWeightingProcessor(5, rate, 0.4, 0.75) {}

  void reset() override {
    AbstractKWeightingProcessor::reset();
    bins_.assign(Meter::kBinCount, 0);
  }

  unsigned getBlockCount() const {
    unsigned count = 0;
    for (const unsigned bin : bins_) count += bin;
    return count;
  }

  double getIntegratedLoudness() const {
    return gated(gated(Meter::kAbsoluteGate) + Meter::kRelativeGate);
  }

 protected:
  void processBlock(const double* ring, unsigned channels, unsigned frames) override {
    double power = 0.0;
    for (unsigned c = 0; c < channels; ++c) {
      double sum = 0.0;
      for (unsigned f = 0; f < frames; ++f) sum += ring[f * channels + c] * ring[f * channels + c];
      power += dsp::kChannelWeights[c] * sum;
    }
    const double loudness = dsp::loudnessFromMeanSquare(power / frames);
    if (!(loudness >= Meter::kHistogramLow)) return;
    const auto bin = static_cast<unsigned>((loudness - Meter::kHistogramLow) / kWidth);
    ++bins_[std::min(bin, Meter::kBinCount - 1)];
  }

 private:
  static constexpr double kWidth = (Meter::kHistogramHigh - Meter::kHistogramLow) / Meter::kBinCount;

  double gated(double threshold) const {
    double count = 0.0;
    double energy = 0.0;
    for (unsigned i = 0; i < Meter::kBinCount; ++i) {
      const double centre = Meter::kHistogramLow + (i + 0.5) * kWidth;
      if (centre >= threshold && bins_[i] != 0) {
        count += bins_[i];
        energy += bins_[i] * std::pow(10.0, (centre + 0.691) / 10.0);
      }
    }
    return dsp::loudnessFromMeanSquare(energy / count);
  }

  std::vector<unsigned> bins_ = std::vector<unsigned>(Meter::kBinCount, 0);
};

struct PlainRouteCase {
  const char* name;
  double rate;
  unsigned channels;
};

void PrintTo(const PlainRouteCase& param, std::ostream* out) {
  *out << param.name;
}

class IntegratedPlainRoute : public ::testing::TestWithParam<PlainRouteCase> {};

// Levels spread over many bins, calls of awkward sizes, and a reset in the middle of a hop, after which
// the ring's older quarters take part in the next blocks.
TEST_P(IntegratedPlainRoute, CountsEveryBlockInThePlainRoutesBin) {
  const PlainRouteCase& param = GetParam();
  const auto frames = static_cast<std::size_t>(20 * param.rate);
  const std::vector<double> x =
      test::alternate(test::pinkNoise(frames, param.channels, 0.7, 66), param.channels,
                      static_cast<std::size_t>(0.7 * param.rate), {1.0, 0.3, 0.05, 0.6, 0.01});
  dsp::IntegratedLuMeter<double> meter(param.rate);
  PlainIntegratedMeter plain(param.rate);
  // Two hops and a bit into a block, so that the reset leaves a quarter of the ring partly overwritten.
  const std::size_t resetAt = frames / 2 + static_cast<std::size_t>(0.2 * param.rate) + 1234;
  test::feedInCalls(frames, {1, 7, 100, 4096, 31, 10000, 2, 333}, [&](std::size_t first, std::size_t count) {
    if (first <= resetAt && resetAt < first + count) {
      meter.reset();
      plain.reset();
    }
    meter.process(x.data() + first * param.channels, param.channels, static_cast<unsigned>(count));
    plain.process(x.data() + first * param.channels, param.channels, static_cast<unsigned>(count));
  });
  ASSERT_GT(plain.getBlockCount(), 50u);
  EXPECT_EQ(meter.getBlockCount(), plain.getBlockCount());
  EXPECT_EQ(meter.getIntegratedLoudness(), plain.getIntegratedLoudness());
}

// 11025 Hz has blocks of 4410 frames and hops of 1102, so its blocks are no whole number of hops.
INSTANTIATE_TEST_SUITE_P(RatesAndChannels, IntegratedPlainRoute,
                         ::testing::Values(PlainRouteCase{"Stereo48k", 48000.0, 2},
                                           PlainRouteCase{"Mono44k1", 44100.0, 1},
                                           PlainRouteCase{"FiveChannels48k", 48000.0, 5},
                                           PlainRouteCase{"Stereo8k", 8000.0, 2},
                                           PlainRouteCase{"StereoUnevenHops11025", 11025.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntegratedLuMeter, BlocksBelowTheAbsoluteGateLeaveTheHistogramEmpty) {
  dsp::IntegratedLuMeter<double> meter(kRate);
  EXPECT_EQ(meter.getIntegratedLoudness(), kFloor);
  meter.setWeightingEnabled(false);
  const std::vector<double> x = steadyLevel(-71.0, 5 * 48000, 1, 0);
  meter.process(x.data(), 1, 5 * 48000);
  EXPECT_EQ(meter.getBlockCount(), 0u);
  EXPECT_EQ(meter.getIntegratedLoudness(), kFloor);
  EXPECT_NEAR(kFloor, -3077.22, 0.005);
}

TEST(IntegratedLuMeter, ResetEmptiesTheHistogramAndKeepsTheRing) {
  dsp::IntegratedLuMeter<double> meter(kRate);
  meter.setWeightingEnabled(false);
  const std::vector<double> loud = steadyLevel(-10.0, 48000, 1, 0);
  meter.process(loud.data(), 1, 48000);
  ASSERT_GT(meter.getBlockCount(), 0u);
  meter.reset();
  EXPECT_EQ(meter.getBlockCount(), 0u);
  EXPECT_EQ(meter.getIntegratedLoudness(), kFloor);
  // The next block comes one hop later and still holds three quarters of loud frames.
  const std::vector<double> silence(4800, 0.0);
  meter.process(silence.data(), 1, 4799);
  EXPECT_EQ(meter.getBlockCount(), 0u);
  meter.process(silence.data(), 1, 1);
  EXPECT_EQ(meter.getBlockCount(), 1u);
  EXPECT_NEAR(meter.getIntegratedLoudness(), -10.0 + 10 * std::log10(0.75), kHalfBin);
}

TEST(IntegratedLuMeter, IgnoresChannelsPastTheFifth) {
  constexpr unsigned kChannels = 7;
  std::vector<double> x = steadyLevel(-20.0, 48000, kChannels, 1);
  for (std::size_t i = 0; i < 48000; ++i) x[i * kChannels + 6] = 1.0;
  dsp::IntegratedLuMeter<double> meter(kRate);
  meter.setWeightingEnabled(false);
  meter.process(x.data(), kChannels, 48000);
  EXPECT_NEAR(meter.getIntegratedLoudness(), -20.0, kHalfBin);
}

TEST(IntegratedLuMeter, NonFiniteBlocksCannotCorruptTheHistogram) {
  dsp::IntegratedLuMeter<double> meter(kRate);
  meter.setWeightingEnabled(false);
  std::vector<double> x = steadyLevel(-20.0, 19200, 1, 0);
  x[100] = std::numeric_limits<double>::infinity();
  meter.process(x.data(), 1, 19200);  // an infinitely loud block lands in the top bin
  EXPECT_EQ(meter.getBlockCount(), 1u);
  x[100] = std::numeric_limits<double>::quiet_NaN();
  meter.process(x.data(), 1, 4800);  // a block without a loudness is not counted
  EXPECT_EQ(meter.getBlockCount(), 1u);
  EXPECT_NEAR(meter.getIntegratedLoudness(), -0.035, 1e-9);
}

}  // namespace
