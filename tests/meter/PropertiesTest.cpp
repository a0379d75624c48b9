// The meter's properties as the editor meets them: readings, history pages and commands.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dsp/Loudness.h"
#include "tests/meter/MeterHarness.h"
#include "tests/meter/Signals.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

constexpr double kMissing = tamso::Plugin::MISSING_READING;
constexpr float kNoReading = tamso::Controller::NO_READING;

struct FreshCase {
  const char* name;
  tamso::PropertyId id;
  double value;  // booleans as 0 and 1
};

class FreshInstance : public testing::TestWithParam<FreshCase> {};

TEST_P(FreshInstance, ReadsItsInitialValue) {
  const FreshCase& c = GetParam();
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  plg::PropertyInfo info;
  meter.plugin.getPropertyInfo(c.id, info);
  if (info.nBytes == 1) {
    EXPECT_EQ(meter.controller->getPropertyValueAsBoolean(c.id, c.value == 0.0), c.value != 0.0);
  } else {
    EXPECT_EQ(meter.controller->getPropertyValueAsDouble(c.id, 1.0), c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Properties, FreshInstance,
    testing::Values(
        FreshCase{"HistoryFull", tamso::PROPERTY_HISTORY_FULL, 0.0},
        FreshCase{"Record", tamso::PROPERTY_RECORD, 1.0}, FreshCase{"Pause", tamso::PROPERTY_PAUSE, 0.0},
        FreshCase{"LoudnessRange", tamso::PROPERTY_LOUDNESS_RANGE, 0.0},
        FreshCase{"MaxMomentaryLoudness", tamso::PROPERTY_MAX_MOMENTARY_LOUDNESS, kMissing},
        FreshCase{"MaxShortTermLoudness", tamso::PROPERTY_MAX_SHORT_TERM_LOUDNESS, kMissing},
        FreshCase{"MeasureUntilReset", tamso::PROPERTY_MEASURE_UNTIL_RESET, 0.0},
        FreshCase{"Momentary", tamso::PROPERTY_MOMENTARY_LOUDNESS, dsp::loudnessFromMeanSquare(0.0)},
        FreshCase{"MaxTruePeak1", tamso::PROPERTY_MAX_TRUE_PEAK_1, dsp::decibelsFromAmplitude(0.0)},
        FreshCase{"MaxTruePeak3", tamso::PROPERTY_MAX_TRUE_PEAK_3, kMissing},
        FreshCase{"MaxTruePeak6", tamso::PROPERTY_MAX_TRUE_PEAK_6, kMissing},
        FreshCase{"TruePeak2", tamso::PROPERTY_TRUE_PEAK_2, dsp::decibelsFromAmplitude(0.0)},
        FreshCase{"TruePeak3", tamso::PROPERTY_TRUE_PEAK_3, kMissing},
        FreshCase{"TruePeak6", tamso::PROPERTY_TRUE_PEAK_6, kMissing}),
    [](const testing::TestParamInfo<FreshCase>& info) { return std::string(info.param.name); });

TEST(Properties, TheFrameworkPropertiesCarryTheVersionAndNoDataDirectoryOutsideABundle) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  const plg::Version version = meter.controller->getVersion();
  EXPECT_EQ(version.major, 1);
  EXPECT_EQ(version.minor, 4);
  EXPECT_EQ(version.build, 6);
  EXPECT_STREQ(version.toString(), "1.4.6");
  EXPECT_STREQ(meter.controller->getDataDirectory(), "");
}

// Asks for the points after the `held` ones of run `run`.
std::unique_ptr<tamso::LoudnessHistory> requestPage(const MeterHarness& meter, std::int32_t run,
                                                    std::uint32_t held) {
  auto page = std::make_unique<tamso::LoudnessHistory>();
  page->historyId = run;
  page->nPoints = held;
  meter.controller->getLoudnessHistory(*page);
  return page;
}

TEST(Properties, SixHundredPointsComeAsPagesOf512And88) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.25, 60.0), 4096);

  const auto first = requestPage(meter, 0, 0);
  ASSERT_EQ(first->nPoints, 512u);
  const std::int32_t run = first->historyId;
  EXPECT_EQ(run, 1);
  EXPECT_NEAR(first->time[0], 0.1, 1e-9);
  EXPECT_NEAR(first->time[511], 51.2, 1e-9);

  const auto second = requestPage(meter, run, 512);
  ASSERT_EQ(second->nPoints, 88u);
  EXPECT_EQ(second->historyId, run);
  EXPECT_NEAR(second->time[0], 51.3, 1e-9);
  EXPECT_NEAR(second->time[87], 60.0, 1e-9);
  EXPECT_NEAR(second->getTruePeakLevel(87, 1), -12.04, 0.2);

  const struct {
    const char* name;
    std::int32_t run;
    std::uint32_t held;
    std::uint32_t expected;
    double firstTime;
  } cases[] = {
      {"all held", run, 600, 0, 0.0},
      {"more held than there are", run, 700, 0, 0.0},
      {"another run", run + 5, 100, 512, 0.1},
      {"a few held", run, 590, 10, 59.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto page = requestPage(meter, c.run, c.held);
    EXPECT_EQ(page->nPoints, c.expected);
    EXPECT_EQ(page->historyId, run);
    if (c.expected > 0) {
      EXPECT_NEAR(page->time[0], c.firstTime, 1e-9);
    }
  }
}

TEST(Properties, APageLeavesTheTruePeaksOfChannelsTwoToFiveAsTheCallerHadThem) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.25, 0.3));
  auto page = std::make_unique<tamso::LoudnessHistory>();
  for (double& level : page->truePeakLevels) {
    level = 7.5;
  }
  meter.controller->getLoudnessHistory(*page);
  ASSERT_EQ(page->nPoints, 3u);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_NEAR(page->getTruePeakLevel(i, 0), -12.04, 0.2);
    for (unsigned channel = 2; channel < tamso::LoudnessHistory::TRUE_PEAK_CHANNELS; ++channel) {
      EXPECT_EQ(page->getTruePeakLevel(i, channel), 7.5);
    }
  }
}

struct RecordCase {
  const char* name;
  std::vector<bool> writes;
};

class Record : public testing::TestWithParam<RecordCase> {};

TEST_P(Record, SettingItStartsANewRunAtOnce) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 1.0), 480);
  std::int32_t run = 0;
  ASSERT_EQ(meter.readHistory(&run).size(), 10u);

  for (bool recording : GetParam().writes) {
    meter.controller->setRecording(recording);
  }
  EXPECT_TRUE(meter.controller->isRecording());
  // Before the audio thread has carried the reset out, everything reads as it will leave it.
  std::int32_t next = 0;
  EXPECT_TRUE(meter.readHistory(&next).empty());
  EXPECT_EQ(next, run + 1);
  EXPECT_FALSE(meter.controller->isHistoryFull());
  EXPECT_EQ(meter.controller->getMomentaryLoudness(), static_cast<float>(dsp::loudnessFromMeanSquare(0.0)));
  EXPECT_LT(meter.controller->getMaxTruePeakLevel(0), -6000.0f);

  meter.feed(sine(2, 48000.0, 997.0, 0.5, 0.3), 480);
  const auto stale = requestPage(meter, run, 10);
  EXPECT_EQ(stale->historyId, run + 1);
  ASSERT_EQ(stale->nPoints, 3u);
  EXPECT_NEAR(stale->time[0], 0.1, 1e-9);
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(0), -6.02f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, Record, testing::Values(RecordCase{"OffThenOn", {false, true}}, RecordCase{"OnWhileOn", {true}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(Properties, NotRecordingMeasuresNothing) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.controller->setRecording(false);
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 0.5));
  EXPECT_FALSE(meter.controller->isRecording());
  EXPECT_TRUE(meter.readHistory().empty());
  EXPECT_LT(meter.controller->getMaxTruePeakLevel(0), -6000.0f);
}

TEST(Properties, TheMaximumTruePeakOfEachChannelIsReadAndResetOnItsOwn) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  std::vector<double> signal;
  appendSine(signal, 2, 48000.0, 997.0, 0.5, 0.5);
  for (std::size_t i = 1; i < signal.size(); i += 2) {
    signal[i] *= 0.5;
  }
  meter.feed(signal);
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(0), -6.02f, 0.2f);
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(1), -12.04f, 0.2f);
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(), -6.02f, 0.2f);
  for (unsigned channel = 2; channel < 6; ++channel) {
    EXPECT_EQ(meter.controller->getMaxTruePeakLevel(channel), kNoReading) << channel;
  }

  // The maximum holds the falling peak, so it only reads a quieter signal once the peak has fallen
  // to it, about 1.6 s after the louder one at 26/3 dB a second.
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 2.0));
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(0), -6.02f, 0.2f);
  const float right = meter.controller->getMaxTruePeakLevel(1);
  meter.controller->resetMaxTruePeak(0);
  EXPECT_LT(meter.controller->getMaxTruePeakLevel(0), -6000.0f);  // at once
  EXPECT_EQ(meter.controller->getMaxTruePeakLevel(1), right);
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 0.2));
  EXPECT_NEAR(meter.controller->getMaxTruePeakLevel(0), -20.0f, 0.2f);
  EXPECT_EQ(meter.controller->getMaxTruePeakLevel(1), right);

  // A channel the meter does not have: accepted, and nothing changes.
  const std::int32_t beyond = 7;
  EXPECT_TRUE(meter.delegate->setPropertyValue(tamso::PROPERTY_RESET_MAX_TRUE_PEAK, &beyond, sizeof beyond));
  meter.feed(sine(2, 48000.0, 997.0, 0.1, 0.1));
  EXPECT_EQ(meter.controller->getMaxTruePeakLevel(1), right);
}

TEST(Properties, CommandsWithoutEffectAreAccepted) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  const std::uint8_t on = 1;
  EXPECT_TRUE(meter.delegate->setPropertyValue(tamso::PROPERTY_RESET, &on, 1));
  std::vector<char> path(tamso::SAVE_HISTORY_PATH_SIZE, 'x');
  EXPECT_TRUE(meter.delegate->setPropertyValue(tamso::PROPERTY_SAVE_HISTORY, path.data(),
                                               static_cast<unsigned>(path.size())));
  EXPECT_TRUE(meter.controller->isRecording());
}

TEST(Properties, RefusedReadsAndWritesAreLogged) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  LogCapture log;
  EXPECT_FALSE(meter.controller->getPropertyValueAsBoolean(tamso::PROPERTY_RESET, false));
  const std::uint8_t on = 1;
  EXPECT_FALSE(meter.delegate->setPropertyValue(tamso::PROPERTY_HISTORY_FULL, &on, 1));
  const double level = -3.0;
  EXPECT_FALSE(meter.delegate->setPropertyValue(tamso::PROPERTY_MOMENTARY_LOUDNESS, &level, sizeof level));
  const std::int32_t four = 1;
  EXPECT_FALSE(meter.delegate->setPropertyValue(tamso::PROPERTY_RECORD, &four, sizeof four));
  EXPECT_FALSE(meter.delegate->setPropertyValue(tamso::PROPERTY__count, &on, 1));
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{"Unrecognized or write-only property: 1038.",
                                      "Unrecognized or read-only property: 1024.",
                                      "Unrecognized or read-only property: 1035.",
                                      "DirectControllerDelegate::setPropertyValue() error=\"invalid nBytes\" "
                                      "propertyInfo.nBytes=1 nBytes=4",
                                      "Unrecognized property: 1050."}));
  EXPECT_TRUE(meter.controller->isRecording());
}

// The one setting kept in the state's chunk: "Zopt" and the option bits, and no chunk while it is
// off. A state without a chunk, as the meter's first states were, or with a chunk of another kind,
// sets it off.
TEST(Properties, MeasuringUntilResetIsKeptInTheChunk) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  const auto chunkOf = [&meter] {
    void* data = nullptr;
    const unsigned size = meter.plugin.getChunk(&data);
    std::vector<unsigned char> bytes(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    std::free(data);
    return bytes;
  };
  EXPECT_EQ(chunkOf(), std::vector<unsigned char>{});
  meter.controller->setMeasuringUntilReset(true);
  const std::vector<unsigned char> on = chunkOf();
  EXPECT_EQ(on, (std::vector<unsigned char>{'Z', 'o', 'p', 't', 1, 0, 0, 0}));

  struct Case {
    const char* name;
    std::vector<unsigned char> chunk;
    bool untilReset;
    const char* logged;  // null for none
  };
  const Case cases[] = {
      {"on", on, true, nullptr},
      {"no chunk", {}, false, nullptr},
      {"off", {'Z', 'o', 'p', 't', 0, 0, 0, 0}, false, nullptr},
      {"unknown bits kept out", {'Z', 'o', 'p', 't', 0xfe, 0xff, 0xff, 0xff}, false, nullptr},
      {"another tag", {'Z', 'o', 'p', 's', 1, 0, 0, 0}, false,
       "Plugin::setChunk: not a chunk of options (8 bytes); options off."},
      {"too short", {'Z', 'o', 'p'}, false, "Plugin::setChunk: not a chunk of options (3 bytes); options off."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meter.controller->setMeasuringUntilReset(!c.untilReset);
    LogCapture log;
    meter.plugin.setChunk(c.chunk.data(), static_cast<unsigned>(c.chunk.size()));
    EXPECT_EQ(meter.controller->isMeasuringUntilReset(), c.untilReset);
    EXPECT_EQ(log.messages(), c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace test
