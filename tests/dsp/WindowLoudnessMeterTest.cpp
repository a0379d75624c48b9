#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dsp/Loudness.h"
#include "dsp/WindowLoudnessMeter.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

const double kFloor = dsp::loudnessFromMeanSquare(0.0);

struct WindowCase {
  double rate;
  double seconds;
  unsigned frames;
};

class WindowLength : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowLength, IsTheWindowInFrames) {
  dsp::WindowLoudnessMeter<double> meter(GetParam().rate, GetParam().seconds);
  EXPECT_EQ(meter.getWindowLength(), GetParam().frames);
  EXPECT_TRUE(meter.isWeightingEnabled());
  EXPECT_EQ(meter.getLoudness(), kFloor);
}

INSTANTIATE_TEST_SUITE_P(MomentaryAndShortTerm, WindowLength,
                         ::testing::Values(WindowCase{48000.0, 0.4, 19200}, WindowCase{48000.0, 3.0, 144000},
                                           WindowCase{44100.0, 0.4, 17640}, WindowCase{44100.0, 3.0, 132300},
                                           WindowCase{192000.0, 0.4, 76800}, WindowCase{1.0, 0.4, 1}));

TEST(WindowLoudnessMeter, HalfAWindowCountsTheMissingHalfAsSilence) {
  const std::vector<double> x = test::whiteNoise(9600, 1, 0.8, 61);
  double meanSquare = 0.0;
  for (const double v : x) meanSquare += v * v;
  meanSquare /= 9600;
  dsp::WindowLoudnessMeter<double> meter(48000.0, 0.4);
  meter.setWeightingEnabled(false);
  meter.process(x.data(), 1, 9600);
  EXPECT_NEAR(meter.getLoudness(), -0.691 + 10 * std::log10(meanSquare / 2), 1e-9);
}

class WindowPositions : public ::testing::TestWithParam<unsigned> {};

TEST_P(WindowPositions, WeighsThePositionByBs1770) {
  constexpr unsigned kChannels = 6;
  const unsigned position = GetParam();
  std::vector<double> x(19200 * kChannels, 0.0);
  for (std::size_t i = 0; i < 19200; ++i) x[i * kChannels + position] = i % 2 ? 0.1 : -0.1;
  dsp::WindowLoudnessMeter<double> meter(48000.0, 0.4);
  meter.setWeightingEnabled(false);
  meter.process(x.data(), kChannels, 19200);
  const double weights[kChannels] = {1.0, 1.0, 1.0, 1.41, 1.41, 0.0};  // a sixth channel is not measured
  EXPECT_NEAR(meter.getLoudness(), dsp::loudnessFromMeanSquare(weights[position] * 0.01), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Positions, WindowPositions, ::testing::Values(0u, 1u, 2u, 3u, 4u, 5u));

class WindowCalls : public ::testing::TestWithParam<test::CallPattern> {};

// The reading covers the last window whatever the calls' sizes; with weighting on, the filters' state
// carries across calls too.
TEST_P(WindowCalls, ReadTheSameWhateverTheCallSizes) {
  constexpr std::size_t kFrames = 50000;
  const std::vector<double> x = test::pinkNoise(kFrames, 2, 0.5, 62);
  dsp::WindowLoudnessMeter<double> whole(48000.0, 0.4), split(48000.0, 0.4);
  whole.process(x.data(), 2, kFrames);
  test::feedInCalls(kFrames, GetParam().sizes, [&](std::size_t first, std::size_t count) {
    split.process(x.data() + 2 * first, 2, static_cast<unsigned>(count));
  });
  EXPECT_NEAR(split.getLoudness(), whole.getLoudness(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Calls, WindowCalls, ::testing::ValuesIn(test::callPatterns()),
                         [](const auto& info) { return std::string(info.param.name); });

class WindowCalibration : public ::testing::TestWithParam<double> {};

TEST_P(WindowCalibration, Sine997ReadsMinusThreePointZeroOneLufsPerChannel) {
  const double rate = GetParam();
  const auto frames = static_cast<unsigned>(4 * rate);
  const std::vector<double> mono = test::sine(rate, 997.0, 1.0, frames, 1);
  const std::vector<double> stereo = test::sine(rate, 997.0, 1.0, frames, 2);
  for (const double seconds : {0.4, 3.0}) {
    SCOPED_TRACE(seconds);
    dsp::WindowLoudnessMeter<double> one(rate, seconds), two(rate, seconds);
    one.process(mono.data(), 1, frames);
    two.process(stereo.data(), 2, frames);
    EXPECT_NEAR(one.getLoudness(), -3.01, 0.005);
    EXPECT_NEAR(two.getLoudness() - one.getLoudness(), 10 * std::log10(2.0), 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, WindowCalibration, ::testing::Values(44100.0, 48000.0, 96000.0, 192000.0));

// A loud window followed by a silent one reads the floor exactly, not a residue of rounding; a NaN stops
// counting once it has left the window.
TEST(WindowLoudnessMeter, ForgetsEverythingThatHasLeftTheWindow) {
  dsp::WindowLoudnessMeter<double> meter(48000.0, 0.4);
  meter.setWeightingEnabled(false);
  std::vector<double> loud = test::whiteNoise(19200, 1, 0.9, 63);
  const std::vector<double> silence(19200, 0.0);
  for (int round = 0; round < 50; ++round) meter.process(loud.data(), 1, 19200);
  meter.process(silence.data(), 1, 19200);
  EXPECT_EQ(meter.getLoudness(), kFloor);

  loud[5] = std::numeric_limits<double>::quiet_NaN();
  meter.process(loud.data(), 1, 19200);
  const std::vector<double> steady(19200, 0.5);
  meter.process(steady.data(), 1, 19200);
  EXPECT_NEAR(meter.getLoudness(), dsp::loudnessFromMeanSquare(0.25), 1e-12);
}

// With weighting on, a NaN reaches the filters' recursion too; it must leave with the window all the same.
TEST(WindowLoudnessMeter, ForgetsANonFiniteSampleThatWentThroughItsFilters) {
  dsp::WindowLoudnessMeter<double> meter(48000.0, 0.4), fresh(48000.0, 0.4);
  std::vector<double> spoiled = test::pinkNoise(4800, 1, 0.5, 66);
  spoiled[100] = std::numeric_limits<double>::quiet_NaN();
  meter.process(spoiled.data(), 1, 4800);
  const std::vector<double> x = test::sine(48000.0, 997.0, 1.0, 48000, 1);
  meter.process(x.data(), 1, 48000);
  fresh.process(x.data(), 1, 48000);
  EXPECT_NEAR(meter.getLoudness(), fresh.getLoudness(), 1e-9);
  EXPECT_NEAR(meter.getLoudness(), -3.01, 0.005);
}

TEST(WindowLoudnessMeter, ResetEmptiesTheWindowAndTheFilters) {
  const std::vector<double> x = test::pinkNoise(30000, 2, 0.5, 64);
  dsp::WindowLoudnessMeter<double> used(48000.0, 0.4), fresh(48000.0, 0.4);
  used.process(x.data(), 2, 30000);
  used.reset();
  EXPECT_EQ(used.getLoudness(), kFloor);
  used.process(x.data(), 2, 10000);
  fresh.process(x.data(), 2, 10000);
  EXPECT_EQ(used.getLoudness(), fresh.getLoudness());
}

}  // namespace
