#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "dsp/InterpolationFilter.h"
#include "dsp/Loudness.h"
#include "dsp/TruePeakMeter.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr double kRate = 48000.0;

// The true-peak measurement done literally: each pass of up to 4096 frames is zero-stuffed into a work
// buffer of 16384 values, filtered in place by InterpolationFilter(4, 32, 1.0) (FFT convolution) in
// chunks of 4096, and the follower runs sample by sample.
class LiteralTruePeak {
 public:
  explicit LiteralTruePeak(double rate)
      : filter_(4, 32, 1.0), work_(16384), fall_(std::pow(10.0, -(13.0 / 30.0) / (4 * rate))) {}

  void process(const double* in, unsigned frames, unsigned stride) {
    for (unsigned first = 0; first < frames;) {
      const unsigned count = std::min(frames - first, 4096u);
      std::fill(work_.begin(), work_.end(), 0.0);
      for (unsigned i = 0; i < count; ++i) work_[4 * i] = in[(first + i) * stride];
      for (unsigned chunk = 0; chunk < 4 * count; chunk += 4096) {
        filter_.process(work_.data() + chunk, work_.data() + chunk, std::min(4096u, 4 * count - chunk), 1,
                        false);
      }
      for (unsigned n = 0; n < 4 * count; ++n) {
        const double t = std::fabs(work_[n]);
        if (peak < t) peak = t;
        maxPeak = std::max(maxPeak, peak);
        peak *= fall_;
      }
      first += count;
    }
  }

  double peak = 0.0;
  double maxPeak = 0.0;

 private:
  dsp::InterpolationFilter<double> filter_;
  std::vector<double> work_;
  double fall_;
};

// Pink noise with louder sine bursts every 0.25 s and a stretch of silence, so that the follower both
// rises and falls.
std::vector<double> programme(std::size_t frames) {
  std::vector<double> x = test::pinkNoise(frames, 1, 0.3, 51);
  const std::vector<double> burst = test::sine(kRate, 11000.0, 0.9, frames, 1, 0.3);
  for (std::size_t i = 0; i < frames; ++i) {
    if ((i / 1200) % 10 == 3) x[i] += burst[i];
    if ((i / 1200) % 10 == 7) x[i] = 0.0;
  }
  return x;
}

class TruePeakAgainstLiteralRoute : public ::testing::TestWithParam<test::CallPattern> {};

// The meter computes the same convolution over the input samples only (no products with the stuffed
// zeros) and folds the follower span by span; after every call it must agree with the literal route.
TEST_P(TruePeakAgainstLiteralRoute, GivesTheSamePeakSequenceWithinANanoDecibel) {
  constexpr std::size_t kFrames = 30000;
  const std::vector<double> x = programme(kFrames);
  dsp::TruePeakMeter<double> meter(kRate);
  LiteralTruePeak literal(kRate);
  std::size_t calls = 0;
  test::feedInCalls(kFrames, GetParam().sizes, [&](std::size_t first, std::size_t count) {
    meter.process(x.data() + first, static_cast<unsigned>(count), 1);
    literal.process(x.data() + first, static_cast<unsigned>(count), 1);
    ASSERT_NEAR(dsp::decibelsFromAmplitude(meter.getPeak()), dsp::decibelsFromAmplitude(literal.peak), 1e-9)
        << "call " << calls;
    ASSERT_NEAR(dsp::decibelsFromAmplitude(meter.getMaxPeak()), dsp::decibelsFromAmplitude(literal.maxPeak),
                1e-9)
        << "call " << calls;
    ++calls;
  });
}

INSTANTIATE_TEST_SUITE_P(Calls, TruePeakAgainstLiteralRoute, ::testing::ValuesIn(test::callPatterns()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TruePeakMeter, CallSizesDoNotChangeThePeakSequence) {
  constexpr std::size_t kFrames = 30000;
  const std::vector<double> x = programme(kFrames);
  std::vector<std::vector<double>> sequences;
  for (const std::size_t size : {1u, 100u, 10000u}) {
    dsp::TruePeakMeter<double> meter(kRate);
    std::vector<double> sequence;
    test::feedInCalls(kFrames, {size}, [&](std::size_t first, std::size_t count) {
      meter.process(x.data() + first, static_cast<unsigned>(count), 1);
      if ((first + count) % 10000 == 0) {
        sequence.push_back(meter.getPeak());
        sequence.push_back(meter.getMaxPeak());
      }
    });
    sequences.push_back(sequence);
  }
  for (std::size_t s = 1; s < sequences.size(); ++s) {
    ASSERT_EQ(sequences[s].size(), sequences[0].size());
    for (std::size_t i = 0; i < sequences[0].size(); ++i) {
      // Spans of the follower fall where the calls let them: the peaks agree to rounding.
      EXPECT_NEAR(sequences[s][i], sequences[0][i], 1e-12 * sequences[0][i]) << s << " " << i;
    }
  }
}

// A sine at a quarter of the rate sampled at 45 degrees never shows its crest in the samples (every
// sample is +-0.7071, -3.01 dBFS); the interpolated peak is the sine's amplitude, 0 dBTP. The truncated
// sinc without a window reads it to a few hundredths of a dB, inside EBU Tech 3341's +0.2/-0.4 dB.
TEST(TruePeakMeter, FindsTheCrestOfAQuarterRateSineBetweenTheSamples) {
  const std::vector<double> x = test::sine(kRate, kRate / 4, 1.0, 48000, 1, std::numbers::pi / 4);
  double samplePeak = 0.0;
  for (const double v : x) samplePeak = std::max(samplePeak, std::fabs(v));
  EXPECT_NEAR(dsp::decibelsFromAmplitude(samplePeak), -3.0103, 1e-4);
  dsp::TruePeakMeter<double> meter(kRate);
  meter.process(x.data(), 48000, 1);
  EXPECT_NEAR(dsp::decibelsFromAmplitude(meter.getMaxPeak()), 0.0, 0.05);
}

// A full-scale impulse comes out at the centre tap (1.0) 32 input samples later; from there the peak
// falls by 26/3 dB per second, one step of the fall factor per upsampled sample.
TEST(TruePeakMeter, ImpulseReadsFullScaleAndFallsAtTheFixedRate) {
  dsp::TruePeakMeter<double> meter(kRate);
  std::vector<double> x(48000 + 33, 0.0);
  x[0] = 1.0;
  meter.process(x.data(), 32, 1);
  EXPECT_LT(meter.getMaxPeak(), 0.95);  // only the sinc's skirt so far
  meter.process(x.data() + 32, 1, 1);
  EXPECT_EQ(meter.getMaxPeak(), 1.0);
  const double fall = std::pow(10.0, -(13.0 / 30.0) / (4 * kRate));
  EXPECT_DOUBLE_EQ(meter.getFallFactor(), fall);
  // Set at the input sample's position, then four steps down (it and the three positions after it).
  EXPECT_NEAR(meter.getPeak(), std::pow(fall, 4), 1e-15);

  meter.process(x.data() + 33, 48000, 1);
  EXPECT_NEAR(dsp::decibelsFromAmplitude(meter.getPeak()), -26.0 / 3.0 * (4 * 48000 + 4) / (4 * 48000), 1e-9);
  EXPECT_EQ(dsp::decibelsFromAmplitude(meter.getMaxPeak()), 0.0);
}

TEST(TruePeakMeter, SilenceReadsTheFloor) {
  dsp::TruePeakMeter<double> meter(kRate);
  const std::vector<double> x(4800, 0.0);
  meter.process(x.data(), 4800, 1);
  EXPECT_EQ(meter.getPeak(), 0.0);
  EXPECT_EQ(dsp::decibelsFromAmplitude(meter.getPeak()), 20.0 * std::log10(DBL_MIN));
  EXPECT_NEAR(dsp::decibelsFromAmplitude(meter.getMaxPeak()), -6153.1, 0.05);
}

TEST(TruePeakMeter, ReadsOneChannelOfAnInterleavedBuffer) {
  const std::vector<double> left = test::sine(kRate, 1000.0, 0.25, 4800, 1);
  std::vector<double> stereo(2 * 4800);
  for (std::size_t i = 0; i < 4800; ++i) {
    stereo[2 * i] = left[i];
    stereo[2 * i + 1] = 0.9;  // a louder neighbour that must not leak in
  }
  dsp::TruePeakMeter<double> interleaved(kRate), alone(kRate);
  interleaved.process(stereo.data(), 4800, 2);
  alone.process(left.data(), 4800, 0);  // a stride of 0 means 1
  EXPECT_EQ(interleaved.getMaxPeak(), alone.getMaxPeak());
  EXPECT_EQ(interleaved.getPeak(), alone.getPeak());
}

TEST(TruePeakMeter, ResetStartsAfreshAndResetMaxPeakKeepsTheFallingPeak) {
  const std::vector<double> x = programme(10000);
  dsp::TruePeakMeter<double> used(kRate), fresh(kRate);
  used.process(x.data(), 10000, 1);
  const std::vector<double> silence(100, 0.0);
  used.process(silence.data(), 100, 1);
  const double falling = used.getPeak();
  ASSERT_GT(falling, 0.0);
  used.resetMaxPeak();
  EXPECT_EQ(used.getMaxPeak(), 0.0);
  used.process(silence.data(), 1, 1);
  EXPECT_EQ(used.getMaxPeak(), falling);  // the falling peak counts again on the next sample

  used.reset();
  EXPECT_EQ(used.getPeak(), 0.0);
  EXPECT_EQ(used.getMaxPeak(), 0.0);
  used.process(x.data(), 5000, 1);
  fresh.process(x.data(), 5000, 1);
  EXPECT_EQ(used.getPeak(), fresh.getPeak());
  EXPECT_EQ(used.getMaxPeak(), fresh.getMaxPeak());
}

}  // namespace
