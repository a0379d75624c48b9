// zuva on the test signals of EBU Tech 3341 (loudness, true peak) and Tech 3342 (loudness range),
// generated here, at 44.1, 48, 96 and 192 kHz, mono and stereo. Each is held to the standard's
// expected value and tolerance, and to libebur128 fed the same samples and read as often:
//  - at 44.1 and 48 kHz the two share the sliding windows and differ only in their filters' designs,
//    by up to 0.01 LU; the integrated figure adds half of the meter's 0.07 LU histogram bins;
//  - at 96 and 192 kHz libebur128 reads 0.02 to 0.035 LU low, so the allowance grows by 0.05 LU;
//  - libebur128 oversamples 4x only below 96 kHz (2x below 192 kHz, then not at all), so above that
//    its true peak is a lower bound;
//  - its loudness range takes a short-term value every second, the meter's every tenth: they agree on
//    the standard's range signals, not on short bursts, so only those are compared;
//  - the meter's integrated histogram ends at 0 LUFS, so louder signals are compared on the other
//    figures alone.

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/meter/Signals.h"
#include "tests/tools/zuva/ZuvaRunner.h"

namespace test {
namespace {

constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();
constexpr double kLoudnessTolerance = 0.1;  // LU, Tech 3341
constexpr double kRangeTolerance = 1.0;     // LU, Tech 3342
constexpr double kPeakOver = 0.2;           // dB, Tech 3341
constexpr double kPeakUnder = 0.4;
// A mono signal is measured as the left channel alone.
const double kMonoOffset = -10.0 * std::log10(2.0);

struct Expected {
  double integrated = kUnchecked;
  double maxMomentary = kUnchecked;
  double maxShortTerm = kUnchecked;
  double range = kUnchecked;
  double truePeak = kUnchecked;
  bool steadyShortTerm = false;  // short-term at maxShortTerm from 3 s on
};

struct SignalCase {
  const char* name;
  std::function<std::vector<double>(double rate, unsigned channels)> make;
  Expected expected;  // stereo; mono reads kMonoOffset lower
};

// 1 kHz on every channel, segment after segment: {dBFS, seconds}. Every segment holds whole cycles,
// so the levels change at zero crossings.
std::function<std::vector<double>(double, unsigned)> tones(std::vector<std::pair<double, double>> segments) {
  return [segments](double rate, unsigned channels) {
    std::vector<double> signal;
    for (const auto& [level, seconds] : segments) {
      appendSine(signal, channels, rate, 1000.0, amplitudeOf(level), seconds);
    }
    return signal;
  };
}

// One burst of 1 kHz at -23 dBFS, `start` seconds in: off the meter's tenth-of-a-second grid.
std::function<std::vector<double>(double, unsigned)> burst(double start, double seconds) {
  return [=](double rate, unsigned channels) {
    std::vector<double> signal;
    appendSilence(signal, channels, rate, start);
    appendSine(signal, channels, rate, 1000.0, amplitudeOf(-23.0), seconds);
    appendSilence(signal, channels, rate, 1.0);
    return signal;
  };
}

// A sine at a fraction of the sample rate whose samples miss its crests: `phase` degrees at sample 0.
std::function<std::vector<double>(double, unsigned)> crest(double divisor, double phase, double peak) {
  return [=](double rate, unsigned channels) {
    std::vector<double> signal;
    appendSine(signal, channels, rate, rate / divisor, amplitudeOf(peak), 2.0,
               phase * std::numbers::pi / 180.0);
    fade(signal, channels, rate, 0.05);
    return signal;
  };
}

std::vector<double> steadyShortTerm(double rate, unsigned channels) {
  std::vector<double> signal;
  for (int period = 0; period < 5; ++period) {
    appendSine(signal, channels, rate, 1000.0, amplitudeOf(-20.0), 1.34);
    appendSine(signal, channels, rate, 1000.0, amplitudeOf(-30.0), 1.66);
  }
  return signal;
}

const SignalCase& signalCase(const std::string& name) {
  static const std::vector<SignalCase> cases = {
      {"Tone23", tones({{-23.0, 20.0}}), {-23.0, -23.0, -23.0, 0.0, -23.0}},
      {"Tone33", tones({{-33.0, 20.0}}), {-33.0, -33.0, -33.0}},
      {"Gating36", tones({{-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}}), {-23.0}},
      {"Gating72",
       tones({{-72.0, 10.0}, {-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}, {-72.0, 10.0}}),
       {-23.0}},
      {"Gating26", tones({{-26.0, 20.0}, {-20.0, 20.1}, {-26.0, 20.0}}), {-23.0}},
      {"SteadyShortTerm", steadyShortTerm, {.maxShortTerm = -23.0, .steadyShortTerm = true}},
      {"MomentaryBurst", burst(1.05, 0.4), {.maxMomentary = -23.0}},
      {"ShortTermBurst", burst(2.05, 3.0), {.maxShortTerm = -23.0}},
      {"CrestQuarterRate", crest(4.0, 45.0, -6.0), {.truePeak = -6.0}},
      {"CrestSixthRate", crest(6.0, 60.0, -6.0), {.truePeak = -6.0}},
      {"CrestEighthRate", crest(8.0, 67.5, -6.0), {.truePeak = -6.0}},
      {"CrestOverFullScale", crest(4.0, 45.0, 3.0103), {.truePeak = 3.0103}},
      {"Range10", tones({{-20.0, 20.0}, {-30.0, 20.0}}), {.range = 10.0}},
      {"Range5", tones({{-20.0, 20.0}, {-15.0, 20.0}}), {.range = 5.0}},
      {"Range20", tones({{-40.0, 20.0}, {-20.0, 20.0}}), {.range = 20.0}},
      {"Range15",
       tones({{-50.0, 20.0}, {-35.0, 20.0}, {-20.0, 20.0}, {-35.0, 20.0}, {-50.0, 20.0}}),
       {.range = 15.0}},
  };
  for (const SignalCase& c : cases) {
    if (c.name == name) {
      return c;
    }
  }
  throw std::invalid_argument(name);
}

// libebur128's figures for the same samples, its momentary and short-term loudness read after every
// block of 10 ms as zuva reads the meter's.
struct Reference {
  double integrated = 0.0;
  double maxMomentary = -HUGE_VAL;
  double maxShortTerm = -HUGE_VAL;
  double range = 0.0;
  std::vector<double> truePeak;
};

Reference measureWithEbur128(const std::vector<double>& signal, unsigned channels, double rate) {
  Reference reference;
  ebur128_state* state = ebur128_init(
      channels, static_cast<unsigned long>(rate),
      EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
  const std::size_t block = static_cast<std::size_t>(rate / 100.0);
  const std::size_t frames = signal.size() / channels;
  for (std::size_t first = 0; first < frames; first += block) {
    ebur128_add_frames_double(state, signal.data() + first * channels, std::min(block, frames - first));
    double momentary = 0.0;
    double shortTerm = 0.0;
    ebur128_loudness_momentary(state, &momentary);
    ebur128_loudness_shortterm(state, &shortTerm);
    reference.maxMomentary = std::max(reference.maxMomentary, momentary);
    reference.maxShortTerm = std::max(reference.maxShortTerm, shortTerm);
  }
  ebur128_loudness_global(state, &reference.integrated);
  ebur128_loudness_range(state, &reference.range);
  for (unsigned c = 0; c < channels; ++c) {
    double peak = 0.0;
    ebur128_true_peak(state, c, &peak);
    reference.truePeak.push_back(20.0 * std::log10(peak));
  }
  ebur128_destroy(&state);
  return reference;
}

// The short-term column of zuva's history CSV from `from` seconds on.
std::vector<double> shortTermFrom(const std::string& csv, double from) {
  std::vector<double> values;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) {
      fields.push_back(cell);
    }
    if (fields.size() >= 4 && std::stod(fields[1]) >= from - 1e-6) {
      values.push_back(std::stod(fields[3]));
    }
  }
  return values;
}

struct RunCase {
  std::string signal;
  double rate;
  unsigned channels;
};

std::string nameOf(const testing::TestParamInfo<RunCase>& info) {
  return info.param.signal + std::to_string(static_cast<int>(info.param.rate)) +
         (info.param.channels == 1 ? "Mono" : "Stereo");
}

class Standards : public testing::TestWithParam<RunCase> {};

TEST_P(Standards, MeetTheExpectedValuesAndAgreeWithLibebur128) {
  const RunCase& run = GetParam();
  const SignalCase& signal = signalCase(run.signal);
  const Expected& expected = signal.expected;
  const std::vector<double> samples = signal.make(run.rate, run.channels);
  ZuvaRunner zuva;
  const std::string file = zuva.write("signal.wav", samples, run.channels, static_cast<int>(run.rate));
  const ZuvaRun result = zuva.run({"measure", "--json", "--history", zuva.path("history.csv"), file});
  ASSERT_EQ(result.status, 0) << result.errors;
  const nlohmann::json figures = result.json().at(0);
  const double offset = run.channels == 1 ? kMonoOffset : 0.0;

  const auto expectLoudness = [&](const char* key, double value) {
    if (!std::isnan(value)) {
      EXPECT_NEAR(figures.at(key).get<double>(), value + offset, kLoudnessTolerance) << key;
    }
  };
  expectLoudness("integratedLoudness", expected.integrated);
  expectLoudness("maxMomentaryLoudness", expected.maxMomentary);
  expectLoudness("maxShortTermLoudness", expected.maxShortTerm);
  if (!std::isnan(expected.range)) {
    EXPECT_NEAR(figures.at("loudnessRange").get<double>(), expected.range, kRangeTolerance);
  }
  ASSERT_EQ(figures.at("maxTruePeak").size(), run.channels);
  for (unsigned c = 0; c < run.channels && !std::isnan(expected.truePeak); ++c) {
    const double error = figures.at("maxTruePeak").at(c).get<double>() - expected.truePeak;
    EXPECT_LE(error, kPeakOver) << "channel " << c;
    EXPECT_GE(error, -kPeakUnder) << "channel " << c;
  }
  if (expected.steadyShortTerm) {
    std::ifstream in(zuva.path("history.csv"));
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<double> steady = shortTermFrom(csv, 3.0);
    ASSERT_GT(steady.size(), 100u);
    for (double value : steady) {
      ASSERT_NEAR(value, expected.maxShortTerm + offset, kLoudnessTolerance);
    }
  }

  const Reference reference = measureWithEbur128(samples, run.channels, run.rate);
  const bool referenceExact = run.rate <= 48000.0;
  const double windows = referenceExact ? 0.01 : 0.06;
  EXPECT_NEAR(figures.at("maxMomentaryLoudness").get<double>(), reference.maxMomentary, windows);
  EXPECT_NEAR(figures.at("maxShortTermLoudness").get<double>(), reference.maxShortTerm, windows);
  if (reference.integrated < 0.0) {
    EXPECT_NEAR(figures.at("integratedLoudness").get<double>(), reference.integrated, windows + 0.035);
  }
  if (!std::isnan(expected.range)) {
    EXPECT_NEAR(figures.at("loudnessRange").get<double>(), reference.range, 0.1);
  }
  for (unsigned c = 0; c < run.channels; ++c) {
    const double difference = figures.at("maxTruePeak").at(c).get<double>() - reference.truePeak[c];
    if (run.rate < 96000.0) {
      EXPECT_LE(difference, kPeakOver) << "channel " << c;
    }
    EXPECT_GE(difference, -kPeakUnder) << "channel " << c;
  }
}

std::vector<RunCase> runCases() {
  std::vector<RunCase> cases;
  for (const char* signal :
       {"Tone23", "Tone33", "Gating36", "Gating72", "Gating26", "SteadyShortTerm", "MomentaryBurst",
        "ShortTermBurst", "CrestQuarterRate", "CrestSixthRate", "CrestEighthRate", "CrestOverFullScale",
        "Range10", "Range5", "Range20", "Range15"}) {
    cases.push_back({signal, 48000.0, 2});
  }
  for (const char* signal : {"Tone23", "Gating26", "MomentaryBurst", "ShortTermBurst", "CrestQuarterRate",
                             "CrestSixthRate", "CrestEighthRate", "CrestOverFullScale", "Range10"}) {
    cases.push_back({signal, 44100.0, 2});
  }
  for (const char* signal : {"Tone23", "MomentaryBurst", "Range5"}) {
    cases.push_back({signal, 96000.0, 2});
  }
  for (const char* signal : {"Tone23", "MomentaryBurst"}) {
    cases.push_back({signal, 192000.0, 2});
  }
  for (double rate : {44100.0, 48000.0}) {
    for (const char* signal : {"Tone23", "Gating26", "MomentaryBurst"}) {
      cases.push_back({signal, rate, 1});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, Standards, testing::ValuesIn(runCases()), nameOf);

// Tech 3341 asks for the maximum momentary loudness to be held at least every 10 ms: a 0.4 s burst
// that falls between the meter's tenth-of-a-second history points reads about 0.6 LU low there.
TEST(Maxima, AreReadAfterEveryBlockNotOnlyAtTheHistoryPoints) {
  ZuvaRunner zuva;
  const std::vector<double> samples = burst(1.05, 0.4)(48000.0, 2);
  const std::string file = zuva.write("burst.wav", samples, 2, 48000);
  const ZuvaRun result = zuva.run({"measure", "--json", "--history", zuva.path("history.csv"), file});
  ASSERT_EQ(result.status, 0) << result.errors;
  std::ifstream in(zuva.path("history.csv"));
  std::string line;
  std::getline(in, line);
  double historyMaximum = -HUGE_VAL;
  while (std::getline(in, line)) {
    const std::size_t time = line.find(',');
    historyMaximum = std::max(historyMaximum, std::stod(line.substr(line.find(',', time + 1) + 1)));
  }
  EXPECT_LT(historyMaximum, -23.5);
  EXPECT_NEAR(result.json().at(0).at("maxMomentaryLoudness").get<double>(), -23.0, kLoudnessTolerance);
}

}  // namespace
}  // namespace test
