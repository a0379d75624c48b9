// Everything the audio thread calls, called with the real-time guard up: no allocation, no lock, over
// long runs with block sizes from 1 frame to more than any internal chunk.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/FftConvolver.h"
#include "dsp/IntegratedLuMeter.h"
#include "dsp/InterpolationFilter.h"
#include "dsp/KWeightingFilter.h"
#include "dsp/TruePeakMeter.h"
#include "dsp/WindowLoudnessMeter.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"
#include "tests/support/RealtimeGuard.h"

namespace {

TEST(Realtime, MeasuringNeitherAllocatesNorLocks) {
  constexpr double kRate = 48000.0;
  constexpr unsigned kChannels = 2;
  constexpr std::size_t kFrames = 200000;
  const std::vector<double> x = test::pinkNoise(kFrames, kChannels, 0.5, 81);
  std::vector<double> lanes(2 * kFrames);
  std::vector<double> upsampled(4 * 10007);

  // Built beforehand, as the meter builds them when the sample rate is set.
  dsp::KWeightingFilter<double> left(kRate), right(kRate);
  dsp::IntegratedLuMeter<double> integrated(kRate);
  dsp::WindowLoudnessMeter<double> momentary(kRate, 0.4), shortTerm(kRate, 3.0);
  dsp::TruePeakMeter<double> leftPeak(kRate), rightPeak(kRate);
  dsp::InterpolationFilter<double> interpolation(4, 32, 1.0);
  const std::vector<double> taps = test::whiteNoise(100, 1, 1.0, 82);
  dsp::FftConvolver<double> convolver(taps.data(), 100, 4096);
  const std::vector<std::size_t> callSizes = {1, 512, 7, 4096, 10007, 100, 4097};
  double sink = 0.0;

  test::resetRealtimeViolations();
  {
    test::RealtimeScope scope;
    test::feedInCalls(kFrames, callSizes, [&](std::size_t first, std::size_t count) {
      const auto n = static_cast<unsigned>(count);
      const double* in = x.data() + first * kChannels;
      double* lane = lanes.data() + first * kChannels;
      left.process(in, lane, n, kChannels, false);
      right.process(in + 1, lane + 1, n, kChannels, false);
      integrated.process(in, kChannels, n);
      momentary.process(in, kChannels, n);
      shortTerm.process(in, kChannels, n);
      leftPeak.process(in, n, kChannels);
      rightPeak.process(in + 1, n, kChannels);
      interpolation.process(in, upsampled.data(), n, kChannels, false);
      convolver.convolve(in, upsampled.data(), n, kChannels, first % 2 == 0);
      sink += integrated.getIntegratedLoudness() + momentary.getLoudness() + shortTerm.getLoudness() +
              leftPeak.getPeak() + rightPeak.getMaxPeak();
    });
    // A measurement reset may be carried out on the audio thread too.
    left.reset();
    integrated.reset();
    momentary.reset();
    leftPeak.reset();
    leftPeak.resetMaxPeak();
    interpolation.reset();
  }
  EXPECT_EQ(test::realtimeViolations().allocations, 0);
  if (test::canCountLocks()) {
    EXPECT_EQ(test::realtimeViolations().locks, 0);
  }
  EXPECT_TRUE(std::isfinite(sink));
}

}  // namespace
