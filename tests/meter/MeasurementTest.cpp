// What the meter measures of the audio passing through it, read back as the editor reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dsp/Loudness.h"
#include "tests/meter/MeterHarness.h"
#include "tests/meter/Signals.h"
#include "tests/support/RealtimeGuard.h"

namespace test {
namespace {

constexpr float kNoReading = tamso::Controller::NO_READING;
const double kSilenceLoudness = dsp::loudnessFromMeanSquare(0.0);

struct TransportCase {
  const char* name;
  bool useHostTransport;
  bool hostReports;  // the host gives a process context
  bool playing;
  bool measured;
};

class TransportGating : public testing::TestWithParam<TransportCase> {};

TEST_P(TransportGating, MeasuresOnlyWhileTheTransportRunsOrIsIgnored) {
  const TransportCase& c = GetParam();
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.controller->setUseHostTransport(c.useHostTransport);
  plg::TransportInfo transport;
  transport.valid = c.hostReports;
  transport.playing = c.playing;
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 0.5), 512, transport);

  EXPECT_EQ(meter.readHistory().size(), c.measured ? 5u : 0u);
  if (c.measured) {
    EXPECT_GT(meter.controller->getMomentaryLoudness(), -10.0f);
    EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(0), -6.02f, 0.2f);
  } else {
    EXPECT_EQ(meter.controller->getMomentaryLoudness(), static_cast<float>(kSilenceLoudness));
    EXPECT_LT(meter.controller->getMaxTruePeakLevel(0), -6000.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Transport, TransportGating,
                         testing::Values(TransportCase{"FollowedAndStopped", true, true, false, false},
                                         TransportCase{"FollowedAndPlaying", true, true, true, true},
                                         TransportCase{"FollowedWithoutContext", true, false, false, true},
                                         TransportCase{"IgnoredAndStopped", false, true, false, true}),
                         [](const testing::TestParamInfo<TransportCase>& info) {
                           return std::string(info.param.name);
                         });

struct TimingCase {
  const char* name;
  double rate;
  bool afterReset;
  unsigned firstPoint;  // frames
  unsigned interval;    // frames
};

class HistoryTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(HistoryTiming, PointsComeEveryTenthOfASecondOfRecordedTime) {
  const TimingCase& c = GetParam();
  MeterHarness meter(2, c.rate, plg::CHANNEL_LAYOUT_STEREO);
  if (c.afterReset) {
    meter.controller->setRecording(true);
  }
  std::vector<double> signal = sine(2, c.rate, 997.0, 0.25, (c.firstPoint - 1) / c.rate);
  meter.feed(signal, 1000);
  EXPECT_TRUE(meter.readHistory().empty());

  signal.clear();
  appendSilence(signal, 2, c.rate, (1 + 3 * c.interval) / c.rate);
  meter.feed(signal, 333);
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), 4u);
  for (unsigned k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(points[k].time, (c.firstPoint + k * c.interval) / c.rate, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, HistoryTiming,
                         testing::Values(TimingCase{"At48kHz", 48000.0, false, 4800, 4800},
                                         TimingCase{"At48kHzAfterReset", 48000.0, true, 4800, 4800},
                                         TimingCase{"At44kHz", 44100.0, false, 4800, 4410},
                                         TimingCase{"At44kHzAfterReset", 44100.0, true, 4410, 4410}),
                         [](const testing::TestParamInfo<TimingCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Measurement, AFullScaleSineOnBothChannelsReadsZeroAndItsVarianceSettles) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 1.0, 9.0), 480);
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), 90u);
  EXPECT_NEAR(points[3].momentaryLoudness, 0.0, 0.02);   // 0.4 s
  EXPECT_NEAR(points[29].shortTermLoudness, 0.0, 0.02);  // 3.0 s
  // Momentary and short-term disagree while the short-term window fills, then agree.
  EXPECT_GT(points[29].variance, 1.0);
  // Once 50 points of agreement have passed, 5 s after the short-term window filled.
  EXPECT_LT(points[80].variance, 0.01);
  EXPECT_NEAR(meter.controller->getIntegratedLoudness(), 0.0f, 0.05f);
  EXPECT_NEAR(meter.controller->getTruePeakLevel(0), 0.0f, 0.1f);
}

// 1 s at about -20 LUFS, then 1 s at about -25, twice. Without the relative gate the meter's
// threshold is the ungated loudness itself, which keeps only the louder blocks, so the two readings
// differ by about 2 LU.
std::vector<double> twoLevels() {
  std::vector<double> signal;
  for (int repeat = 0; repeat < 2; ++repeat) {
    appendSine(signal, 2, 48000.0, 997.0, amplitudeOf(-20.0), 1.0);
    appendSine(signal, 2, 48000.0, 997.0, amplitudeOf(-25.0), 1.0);
  }
  return signal;
}

float integratedOf(bool gate) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.controller->setGateEnabled(gate);
  meter.feed(twoLevels());
  return meter.controller->getIntegratedLoudness();
}

TEST(Measurement, TheGateOfARunIsSettledByItsFirstBlock) {
  const float gated = integratedOf(true);
  const float ungated = integratedOf(false);
  ASSERT_GT(std::fabs(gated - ungated), 1.0f);

  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  const std::vector<double> signal = twoLevels();
  const std::vector<double> firstSecond(signal.begin(), signal.begin() + 2 * 48000);
  const std::vector<double> rest(signal.begin() + 2 * 48000, signal.end());
  meter.feed(firstSecond);
  meter.controller->setGateEnabled(false);
  meter.feed(rest);
  EXPECT_EQ(meter.controller->getIntegratedLoudness(), gated);

  // The new run takes the gate as it now stands. Its first blocks still hold the end of the old run
  // (the integrated meter keeps its ring across a reset), so it reads close to, not exactly, a meter
  // that was never gated.
  meter.controller->setRecording(true);
  meter.feed(signal);
  EXPECT_NEAR(meter.controller->getIntegratedLoudness(), ungated, 0.2f);
}

TEST(Measurement, AFullHistoryStopsTheMeasurement) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 179.95), 4096);
  EXPECT_FALSE(meter.controller->isHistoryFull());
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 0.05), 4096);
  EXPECT_TRUE(meter.controller->isHistoryFull());
  const float momentary = meter.controller->getMomentaryLoudness();
  const float peak = meter.controller->getMaxTruePeakLevel(0);

  meter.feed(sine(2, 48000.0, 997.0, 1.0, 1.0), 4096);
  EXPECT_EQ(meter.controller->getMomentaryLoudness(), momentary);
  EXPECT_EQ(meter.controller->getMaxTruePeakLevel(0), peak);
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), tamso::Plugin::DEFAULT_HISTORY_CAPACITY);
  EXPECT_NEAR(points.back().time, 180.0, 1e-6);
}

// Measured until reset, a history of 20 points (2 s) keeps every second point each time it fills,
// under a new identity, and the measurement goes on: after 10 s it holds 12 points 0.8 s apart.
TEST(Measurement, MeasuredUntilResetTheHistoryThinsOutAndCoversTheWholeRun) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO, 20);
  meter.controller->setMeasuringUntilReset(true);
  std::int32_t firstRun = 0;
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 1.0));
  meter.readHistory(&firstRun);
  std::vector<double> signal = sine(2, 48000.0, 997.0, 0.1, 7.0);
  appendSine(signal, 2, 48000.0, 997.0, 0.5, 2.0);
  meter.feed(signal);

  EXPECT_FALSE(meter.controller->isHistoryFull());
  std::int32_t run = 0;
  const std::vector<tamso::HistoryPoint> points = meter.readHistory(&run);
  // Compacted at 2 s, 4 s and 8 s.
  EXPECT_EQ(run, firstRun + 3);
  ASSERT_EQ(points.size(), 12u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(points[k].time, (k + 1) * 0.8, 1e-6) << k;
  }
  // The louder last two seconds are measured, though the history filled long before.
  EXPECT_NEAR(meter.controller->getMomentaryLoudness(), 20.0 * std::log10(0.5), 0.2);
  EXPECT_GT(meter.controller->getMaxMomentaryLoudness(), meter.controller->getIntegratedLoudness());
}

TEST(Measurement, WithoutMeasuringUntilResetAFullSmallHistoryStops) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO, 20);
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 3.0));
  EXPECT_TRUE(meter.controller->isHistoryFull());
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), 20u);
  EXPECT_NEAR(points.back().time, 2.0, 1e-6);
  // Switched on later, the run goes on: 10 points at 0.2 s, and 5 more in the next second.
  meter.controller->setMeasuringUntilReset(true);
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 1.0));
  EXPECT_FALSE(meter.controller->isHistoryFull());
  EXPECT_EQ(meter.readHistory().size(), 15u);
}

// The loudness range of a run: 10 s loud and 10 s quiet, twice, is about 10 LU, as the sorted
// short-term values of its history say (EBU Tech 3342); each point carries the range so far. The
// maxima of momentary and short-term loudness follow the loud stretches; a reset clears both, a
// pause holds them.
TEST(Measurement, TheLoudnessRangeAndTheMaximaCoverTheWholeRun) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  std::vector<double> signal;
  for (int twice = 0; twice < 2; ++twice) {
    appendSine(signal, 2, 48000.0, 997.0, amplitudeOf(-20.0), 10.0);
    appendSine(signal, 2, 48000.0, 997.0, amplitudeOf(-30.0), 10.0);
  }
  meter.feed(signal);
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  std::vector<double> shortTerm;
  for (const tamso::HistoryPoint& point : points) {
    if (point.time > 3.0 - 1e-9 && point.shortTermLoudness >= -70.0) shortTerm.push_back(point.shortTermLoudness);
  }
  std::sort(shortTerm.begin(), shortTerm.end());
  const auto rank = [&shortTerm](double p) {
    return shortTerm[static_cast<std::size_t>(std::llround(p * static_cast<double>(shortTerm.size() - 1)))];
  };
  const float range = meter.controller->getLoudnessRange();
  EXPECT_NEAR(range, rank(0.95) - rank(0.10), 0.05);
  EXPECT_NEAR(range, 10.0, 0.5);
  EXPECT_NEAR(points.back().loudnessRange, range, 0.05);
  EXPECT_EQ(points[10].loudnessRange, 0.0);

  // A 997 Hz sine on both channels reads its peak level in dBFS as LUFS.
  EXPECT_NEAR(meter.controller->getMaxMomentaryLoudness(), -20.0, 0.1);
  EXPECT_NEAR(meter.controller->getMaxShortTermLoudness(), -20.0, 0.1);
  meter.controller->setPaused(true);
  meter.feed(sine(2, 48000.0, 997.0, 1.0, 1.0));
  EXPECT_NEAR(meter.controller->getMaxMomentaryLoudness(), -20.0, 0.1);
  EXPECT_NEAR(meter.controller->getLoudnessRange(), range, 1e-6);
  meter.controller->setPaused(false);
  meter.controller->setRecording(true);
  EXPECT_EQ(meter.controller->getMaxMomentaryLoudness(), kNoReading);
  EXPECT_EQ(meter.controller->getMaxShortTermLoudness(), kNoReading);
  EXPECT_EQ(meter.controller->getLoudnessRange(), 0.0f);
  meter.feed(sine(2, 48000.0, 997.0, amplitudeOf(-30.0), 1.0));
  EXPECT_NEAR(meter.controller->getMaxMomentaryLoudness(), -30.0, 0.1);
}

struct LaneCase {
  const char* name;
  plg::CHANNEL_LAYOUT layout;
  unsigned channels;
  int left;
  int right;
};

class Lanes : public testing::TestWithParam<LaneCase> {};

TEST_P(Lanes, FollowTheLayoutsLeftAndRightSpeakers) {
  const LaneCase& c = GetParam();
  MeterHarness meter(c.channels, 48000.0, c.layout);
  EXPECT_EQ(meter.plugin.getLaneChannel(0), c.left);
  EXPECT_EQ(meter.plugin.getLaneChannel(1), c.right);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Lanes,
                         testing::Values(LaneCase{"Mono", plg::CHANNEL_LAYOUT_MONO, 1, 0, -1},
                                         LaneCase{"Stereo", plg::CHANNEL_LAYOUT_STEREO, 2, 0, 1},
                                         LaneCase{"UnknownPair", plg::CHANNEL_LAYOUT_UNKNOWN, 2, 0, 1},
                                         LaneCase{"UnknownSingle", plg::CHANNEL_LAYOUT_UNKNOWN, 1, 0, -1},
                                         LaneCase{"LeftCentreRight", plg::CHANNEL_LAYOUT_3_0_LCR, 3, 0, 2},
                                         LaneCase{"LeftCentreCut", plg::CHANNEL_LAYOUT_3_0_LCR, 2, 0, -1},
                                         LaneCase{"NoChannels", plg::CHANNEL_LAYOUT_UNKNOWN, 0, -1, -1}),
                         [](const testing::TestParamInfo<LaneCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Measurement, MonoReadsThreeDecibelsBelowTheSameSignalOnBothChannels) {
  MeterHarness mono(1, 48000.0, plg::CHANNEL_LAYOUT_MONO);
  MeterHarness stereo(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  mono.feed(sine(1, 48000.0, 997.0, 0.5, 1.0));
  stereo.feed(sine(2, 48000.0, 997.0, 0.5, 1.0));
  EXPECT_NEAR(stereo.controller->getMomentaryLoudness() - mono.controller->getMomentaryLoudness(), 3.01f,
              0.005f);
  EXPECT_EQ(mono.controller->getTruePeakLevel(1), kNoReading);
  EXPECT_EQ(mono.controller->getMaxTruePeakLevel(1), kNoReading);
  const std::vector<tamso::HistoryPoint> points = mono.readHistory();
  ASSERT_EQ(points.size(), 10u);
  EXPECT_NEAR(points.back().truePeak[0], -6.02, 0.2);
  EXPECT_EQ(points.back().truePeak[1], tamso::Plugin::MISSING_HISTORY_PEAK);
}

// A stereo block is weighted straight from the host's buffer; other layouts copy their lanes out first.
// With the same left and right signals both routes give the very same loudness.
TEST(Measurement, LanesCopiedFromALargerLayoutReadAsTheStereoBlockItself) {
  MeterHarness stereo(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  MeterHarness surround(3, 48000.0, plg::CHANNEL_LAYOUT_3_0_LCR);
  const std::vector<double> left = sine(1, 48000.0, 997.0, 0.5, 4.0);
  const std::vector<double> right = sine(1, 48000.0, 3001.0, 0.2, 4.0);
  std::vector<double> pair, triple;
  for (std::size_t i = 0; i < left.size(); ++i) {
    pair.insert(pair.end(), {left[i], right[i]});
    triple.insert(triple.end(), {left[i], 0.9, right[i]});  // a loud centre outside the lanes
  }
  stereo.feed(pair, 333);
  surround.feed(triple, 333);
  const std::vector<tamso::HistoryPoint> expected = stereo.readHistory();
  const std::vector<tamso::HistoryPoint> actual = surround.readHistory();
  ASSERT_EQ(actual.size(), expected.size());
  ASSERT_GT(actual.size(), 30u);
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].momentaryLoudness, expected[i].momentaryLoudness);
    EXPECT_EQ(actual[i].shortTermLoudness, expected[i].shortTermLoudness);
    EXPECT_EQ(actual[i].integratedLoudness, expected[i].integratedLoudness);
    EXPECT_EQ(actual[i].truePeak[0], expected[i].truePeak[0]);
  }
}

TEST(Measurement, AChannelOutsideTheLanesStillHasItsTruePeakMeasured) {
  // Left, centre: the centre is in no lane.
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_3_0_LCR);
  std::vector<double> signal = sine(2, 48000.0, 997.0, 0.5, 0.5);
  for (std::size_t i = 0; i < signal.size(); i += 2) {
    signal[i] = 0.0;
  }
  meter.feed(signal);
  EXPECT_EQ(meter.controller->getMomentaryLoudness(), static_cast<float>(kSilenceLoudness));
  EXPECT_EQ(meter.controller->getTruePeakLevel(1), kNoReading);  // no right lane
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(1), -6.02f, 0.2f);
  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NEAR(points.back().truePeak[1], -6.02, 0.2);
}

TEST(Measurement, PausingFreezesTheFiguresButNotTheHistoryClock) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 1.0), 480);
  meter.controller->setPaused(true);
  EXPECT_TRUE(meter.controller->isPaused());
  const float momentary = meter.controller->getMomentaryLoudness();
  const float peak = meter.controller->getMaxTruePeakLevel(0);
  meter.feed(sine(2, 48000.0, 997.0, 0.8, 1.0), 480);
  EXPECT_EQ(meter.controller->getMomentaryLoudness(), momentary);
  EXPECT_EQ(meter.controller->getMaxTruePeakLevel(0), peak);

  const std::vector<tamso::HistoryPoint> points = meter.readHistory();
  ASSERT_EQ(points.size(), 20u);
  for (unsigned k = 10; k < 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(points[k].time, (k + 1) / 10.0, 1e-9);
    EXPECT_EQ(points[k].momentaryLoudness, points[9].momentaryLoudness);
    EXPECT_EQ(points[k].integratedLoudness, points[9].integratedLoudness);
  }

  meter.controller->setPaused(false);
  meter.feed(sine(2, 48000.0, 997.0, 0.8, 0.5), 480);
  EXPECT_GT(meter.controller->getMomentaryLoudness(), momentary + 10.0f);
}

TEST(Measurement, ANewSampleRateKeepsTheHistoryAndRestartsTheIntegratedFigure) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 1.0), 480);
  std::int32_t run = 0;
  ASSERT_EQ(meter.readHistory(&run).size(), 10u);

  meter.plugin.setSampleRate(44100.0);
  EXPECT_EQ(meter.controller->getIntegratedLoudness(), static_cast<float>(kSilenceLoudness));
  meter.feed(sine(2, 44100.0, 997.0, 0.5, 0.2), 441);
  std::int32_t after = 0;
  const std::vector<tamso::HistoryPoint> points = meter.readHistory(&after);
  EXPECT_EQ(after, run);
  ASSERT_EQ(points.size(), 11u);
  // The countdown that was running carries on, now in frames of the new rate.
  EXPECT_NEAR(points[10].time, 1.0 + 4800 / 44100.0, 1e-9);
}

TEST(Measurement, TheAudioThreadNeitherAllocatesNorLocks) {
  MeterHarness meter(2, 44100.0, plg::CHANNEL_LAYOUT_STEREO);
  const std::vector<double> signal = sine(2, 44100.0, 997.0, 0.5, 0.5);
  std::vector<double> buffer(signal.begin(), signal.end());
  resetRealtimeViolations();
  std::size_t offset = 0;
  for (unsigned frames : {1u, 7u, 441u, 512u, 4096u, 10000u}) {
    SCOPED_TRACE(frames);
    // Requests made between blocks are carried out inside the next one.
    meter.controller->setRecording(true);
    meter.controller->resetMaxTruePeak(1);
    bool flag = false;
    {
      RealtimeScope scope;
      meter.plugin.prepareBlock(meter.values, plg::TransportInfo{});
      meter.plugin.process(buffer.data() + offset, buffer.data() + offset, frames, 2, &flag);
    }
    offset += std::size_t(frames) * 2;
  }
  EXPECT_EQ(realtimeViolations().allocations, 0);
  if (canCountLocks()) {
    EXPECT_EQ(realtimeViolations().locks, 0);
  }
  EXPECT_EQ(buffer, signal);
}

// Measured until reset, past whole short-term windows: the loudness range, the maxima and the
// compaction of a full history all happen on the audio thread, without allocating or locking.
TEST(Measurement, MeasuringUntilResetNeitherAllocatesNorLocks) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO, 20);
  meter.controller->setMeasuringUntilReset(true);
  const std::vector<double> signal = sine(2, 48000.0, 997.0, 0.5, 6.0);
  std::vector<double> buffer(signal.begin(), signal.end());
  std::int32_t before = 0;
  meter.readHistory(&before);
  resetRealtimeViolations();
  for (std::size_t offset = 0; offset < buffer.size(); offset += 480 * 2) {
    bool flag = false;
    RealtimeScope scope;
    meter.plugin.prepareBlock(meter.values, plg::TransportInfo{});
    meter.plugin.process(buffer.data() + offset, buffer.data() + offset, 480, 2, &flag);
  }
  EXPECT_EQ(realtimeViolations().allocations, 0);
  if (canCountLocks()) {
    EXPECT_EQ(realtimeViolations().locks, 0);
  }
  std::int32_t after = 0;
  meter.readHistory(&after);
  EXPECT_EQ(after, before + 2);  // compacted at 2 s and 4 s
  EXPECT_GE(meter.controller->getLoudnessRange(), 0.0f);
  EXPECT_NEAR(meter.controller->getMaxShortTermLoudness(), 20.0 * std::log10(0.5), 0.1);
}

}  // namespace
}  // namespace test
