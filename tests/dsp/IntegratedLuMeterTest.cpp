#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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
