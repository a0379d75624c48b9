// This code against an independent implementation, libebur128 (modes M, S, I and TRUE_PEAK), fed the same
// stereo signals at 44.1, 48, 96 and 192 kHz. The bar is EBU Tech 3341's: +-0.1 LU for loudness and
// +0.2/-0.4 dB for true peak. The tolerances below are tighter where the two can agree more closely, and
// say why. Where the reference is known to stray, sines are held to their analytic values instead:
//  - libebur128 derives its K-weighting from analog parameters; at 96 and 192 kHz it reads 0.02 to 0.035 LU
//    low (on sines against their analytic loudness, where this code is within 0.005 LU);
//  - libebur128 oversamples 4x only below 96 kHz, 2x below 192 kHz and not at all from there, so at those
//    rates its true peak is close to a lower bound.

#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "dsp/IntegratedLuMeter.h"
#include "dsp/Loudness.h"
#include "dsp/TruePeakMeter.h"
#include "dsp/WindowLoudnessMeter.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr unsigned kChannels = 2;
constexpr double kSeconds = 10.0;

// |H|^2 of BS.1770's K-weighting at frequency f, from the standard's 48 kHz coefficients.
double kWeightingPowerGain(double frequency) {
  const std::complex<double> z = std::polar(1.0, -2.0 * std::numbers::pi * frequency / 48000.0);
  const auto polynomial = [&](double c0, double c1, double c2) { return c0 + c1 * z + c2 * z * z; };
  const std::complex<double> head = polynomial(1.53512485958697, -2.69169618940638, 1.19839281085285) /
                                    polynomial(1.0, -1.69065929318241, 0.73248077421585);
  const std::complex<double> rlb =
      polynomial(1.0, -2.0, 1.0) / polynomial(1.0, -1.99004745483398, 0.99007225036621);
  return std::norm(head * rlb);
}

struct SignalCase {
  const char* name;
  double frequency;  // sines only: 0 for noise
  double amplitude;  // sines only
  std::function<std::vector<double>(double rate, std::size_t frames)> make;

  bool isSine() const { return frequency > 0.0; }
  // Both channels carry the sine: twice A^2/2, K-weighted.
  double analyticLoudness() const {
    return dsp::loudnessFromMeanSquare(amplitude * amplitude * kWeightingPowerGain(frequency));
  }
  double analyticTruePeak() const { return dsp::decibelsFromAmplitude(amplitude); }
};

void PrintTo(const SignalCase& signal, std::ostream* out) {
  *out << signal.name;
}

SignalCase sineCase(const char* name, double frequency, double amplitude) {
  return {name, frequency, amplitude, [=](double rate, std::size_t frames) {
            return test::fadeIn(test::sine(rate, frequency, amplitude, frames, kChannels, 0.1), kChannels,
                                static_cast<std::size_t>(rate / 20));
          }};
}

const std::vector<SignalCase>& signalCases() {
  static const std::vector<SignalCase> cases = {
      sineCase("Sine997Hz", 997.0, 0.5),
      sineCase("Sine60Hz", 60.0, 0.7),
      sineCase("Sine8kHz", 8000.0, 0.3),
      {"PinkNoise", 0.0, 0.0,
       [](double, std::size_t frames) { return test::pinkNoise(frames, kChannels, 0.5, 71); }},
      // Two seconds loud, two seconds 34 dB down: the quiet stretches fall below the relative gate.
      {"LoudQuiet", 0.0, 0.0,
       [](double rate, std::size_t frames) {
         return test::alternate(test::pinkNoise(frames, kChannels, 0.5, 72), kChannels,
                                static_cast<std::size_t>(2 * rate), {1.0, 0.02});
       }},
  };
  return cases;
}

class Ebur128Reference : public ::testing::TestWithParam<std::tuple<double, SignalCase>> {
 protected:
  double rate() const { return std::get<0>(GetParam()); }
  const SignalCase& signal() const { return std::get<1>(GetParam()); }

  // Momentary, short-term and integrated loudness.
  void expectLoudness(const char* figure, double ours, double reference, double halfBin = 0.0) const {
    SCOPED_TRACE(figure);
    if (rate() <= 48000.0) {
      // Sliding windows over the same samples; only the filters' designs differ (by up to 0.004 LU at
      // 44.1 kHz). The integrated figure adds the histogram's half bin.
      EXPECT_NEAR(ours, reference, 0.01 + halfBin);
    } else if (!signal().isSine()) {
      // No analytic value: allow for the reference's low reading at these rates.
      EXPECT_NEAR(ours, reference, 0.035 + 0.015 + halfBin);
    }
    if (signal().isSine()) {
      // The re-designed filters stay within 0.005 LU of the 48 kHz standard at 997 Hz and below; a window
      // holding a fractional number of cycles adds up to 0.002 LU.
      EXPECT_NEAR(ours, signal().analyticLoudness(), 0.01 + halfBin);
    }
  }

  void expectTruePeak(unsigned channel, double ours, double reference, double samplePeak) const {
    SCOPED_TRACE(channel);
    const bool referenceOversamples4x = rate() < 96000.0;
    if (signal().isSine()) {
      const double error = ours - signal().analyticTruePeak();
      EXPECT_LE(error, 0.2);
      EXPECT_GE(error, -0.4);
    } else if (referenceOversamples4x) {
      // Both interpolate 4x on the same grid, through different filters (49 taps against 257).
      EXPECT_LE(ours - reference, 0.2);
      EXPECT_GE(ours - reference, -0.4);
    } else {
      EXPECT_GE(ours - reference, -0.2);
    }
    // The centre tap is exactly 1 and the others of its phase exactly 0: the samples themselves pass.
    EXPECT_GE(ours, samplePeak);
  }
};

TEST_P(Ebur128Reference, AgreesOnEveryFigure) {
  const double rate = this->rate();
  const auto frames = static_cast<std::size_t>(kSeconds * rate);
  const std::vector<double> x = signal().make(rate, frames);

  ebur128_state* reference =
      ebur128_init(kChannels, static_cast<unsigned long>(rate),
                   EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
  ASSERT_NE(reference, nullptr);
  dsp::WindowLoudnessMeter<double> momentary(rate, 0.4), shortTerm(rate, 3.0);
  dsp::IntegratedLuMeter<double> integrated(rate);
  dsp::TruePeakMeter<double> peaks[kChannels] = {dsp::TruePeakMeter<double>(rate),
                                                 dsp::TruePeakMeter<double>(rate)};

  const std::size_t checkEvery = static_cast<std::size_t>(rate / 2);
  constexpr std::size_t kBlock = 500;
  for (std::size_t first = 0; first < frames; first += kBlock) {
    const auto count = static_cast<unsigned>(std::min(kBlock, frames - first));
    const double* block = x.data() + first * kChannels;
    ASSERT_EQ(ebur128_add_frames_double(reference, block, count), EBUR128_SUCCESS);
    momentary.process(block, kChannels, count);
    shortTerm.process(block, kChannels, count);
    integrated.process(block, kChannels, count);
    for (unsigned c = 0; c < kChannels; ++c) peaks[c].process(block + c, count, kChannels);

    const std::size_t done = first + count;
    // From the first short-term window that holds no part of the fade-in.
    if (done >= 3.5 * rate && done % checkEvery < kBlock) {
      SCOPED_TRACE(testing::Message() << "at " << done / rate << " s");
      double m = 0.0, s = 0.0;
      ebur128_loudness_momentary(reference, &m);
      ebur128_loudness_shortterm(reference, &s);
      expectLoudness("momentary", momentary.getLoudness(), m);
      expectLoudness("short-term", shortTerm.getLoudness(), s);
    }
  }
  double i = 0.0;
  ebur128_loudness_global(reference, &i);
  expectLoudness("integrated", integrated.getIntegratedLoudness(), i, 0.035);
  for (unsigned c = 0; c < kChannels; ++c) {
    double truePeak = 0.0, samplePeak = 0.0;
    ebur128_true_peak(reference, c, &truePeak);
    ebur128_sample_peak(reference, c, &samplePeak);
    expectTruePeak(c, dsp::decibelsFromAmplitude(peaks[c].getMaxPeak()), dsp::decibelsFromAmplitude(truePeak),
                   dsp::decibelsFromAmplitude(samplePeak));
  }
  ebur128_destroy(&reference);
}

INSTANTIATE_TEST_SUITE_P(RatesAndSignals, Ebur128Reference,
                         ::testing::Combine(::testing::Values(44100.0, 48000.0, 96000.0, 192000.0),
                                            ::testing::ValuesIn(signalCases())),
                         [](const auto& info) {
                           return std::get<1>(info.param).name +
                                  std::to_string(int(std::get<0>(info.param))) + "Hz";
                         });

}  // namespace
