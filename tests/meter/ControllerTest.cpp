// The meter's controller over the meter itself: settings, conversions and commands.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/meter/MeterHarness.h"
#include "tests/meter/Signals.h"

namespace test {
namespace {

constexpr float kNoReading = tamso::Controller::NO_READING;

TEST(MeterController, WithoutADelegateEveryGetterAnswersItsDefault) {
  auto* controller = new tamso::Controller(nullptr);
  EXPECT_EQ(controller->getMomentaryLoudness(), -3.4028235e38f);
  EXPECT_EQ(controller->getIntegratedLoudness(), kNoReading);
  EXPECT_EQ(controller->getMaxTruePeakLevel(), kNoReading);
  EXPECT_EQ(controller->getTruePeakLevel(0), kNoReading);
  EXPECT_TRUE(controller->isGateEnabled());
  EXPECT_FALSE(controller->isUseHostTransport());
  EXPECT_FALSE(controller->isRecording());
  EXPECT_EQ(controller->getScaleMin(), -59.0f);
  EXPECT_EQ(controller->getScaleMax(), -5.0f);
  EXPECT_EQ(controller->getBandLevel(1), -28.0f);
  EXPECT_EQ(controller->getBandLevel(0), -18.0f);
  EXPECT_EQ(controller->getTargetLevel(), -23.0f);
  EXPECT_EQ(controller->getTruePeakClipLevel(), 0.0f);
  EXPECT_EQ(controller->getBandColor(0), ui::Color(0.0f, 0.0f, 0.0f, 1.0f));
  tamso::LoudnessHistory page;
  page.nPoints = 12;
  controller->getLoudnessHistory(page);
  EXPECT_EQ(page.nPoints, 0u);
  controller->setRecording(false);
  controller->setScaleMin(-20.0f);
  controller->saveHistory("/tmp/x");
  util::release(controller);
}

TEST(MeterController, TheMetersMarkForAMissingReadingArrivesAsTheLowestFloat) {
  MeterHarness mono(1, 48000.0, plg::CHANNEL_LAYOUT_MONO);
  EXPECT_EQ(mono.controller->getPropertyValueAsDouble(tamso::PROPERTY_TRUE_PEAK_2, 0.0),
            -1.7976931348623157e308);
  EXPECT_EQ(mono.controller->getTruePeakLevel(1), -3.4028235e38f);
  EXPECT_EQ(mono.controller->getTruePeakLevel(5), -3.4028235e38f);
}

TEST(MeterController, ChannelsPastTheSixthHaveNoReadingRatherThanTheNextProperties) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 0.5));
  ASSERT_GT(meter.controller->getMomentaryLoudness(), -20.0f);
  for (unsigned channel : {6u, 7u, 1000u}) {
    SCOPED_TRACE(channel);
    EXPECT_EQ(meter.controller->getMaxTruePeakLevel(channel), kNoReading);
    EXPECT_EQ(meter.controller->getTruePeakLevel(channel), kNoReading);
  }
}

TEST(MeterController, TheLargestMaximumTruePeakIsTheLoudestChannels) {
  MeterHarness stereo(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  std::vector<double> signal = sine(2, 48000.0, 997.0, 0.25, 0.2);
  for (std::size_t i = 1; i < signal.size(); i += 2) {
    signal[i] *= 2.0;
  }
  stereo.feed(signal);
  EXPECT_EQ(stereo.controller->getMaxTruePeakLevel(), stereo.controller->getMaxTruePeakLevel(1));
  EXPECT_GT(stereo.controller->getMaxTruePeakLevel(1), stereo.controller->getMaxTruePeakLevel(0) + 5.0f);

  MeterHarness mono(1, 48000.0, plg::CHANNEL_LAYOUT_MONO);
  mono.feed(sine(1, 48000.0, 997.0, 0.25, 0.2));
  EXPECT_EQ(mono.controller->getMaxTruePeakLevel(), mono.controller->getMaxTruePeakLevel(0));
  EXPECT_NEAR(mono.controller->getMaxTruePeakLevel(), -12.04f, 0.2f);
}

TEST(MeterController, BandColoursAreThreeParametersEach) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  EXPECT_EQ(meter.controller->getBandColor(0), ui::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(meter.controller->getBandColor(2), ui::Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(meter.controller->getBandColor(7), meter.controller->getBandColor(0));
  EXPECT_EQ(meter.controller->getBandColor(-1), meter.controller->getBandColor(0));

  meter.controller->setBandColor(1, ui::Color(0.25f, 0.5f, 0.75f, 0.1f));
  EXPECT_EQ(meter.controller->getBandColor(1), ui::Color(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(meter.values.getParameterValueAsDouble(tamso::PARAMETER_BAND_2_GREEN), 0.5);
  meter.controller->setBandColor(9, ui::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(meter.values.getParameterValueAsDouble(tamso::PARAMETER_BAND_1_RED), 0.5);

  meter.controller->setBandLevel(1, -30.5f);
  meter.controller->setBandLevel(2, -12.0f);
  EXPECT_EQ(meter.controller->getBandLevel(1), -30.5f);
  EXPECT_EQ(meter.controller->getBandLevel(0), -12.0f);
}

struct ScaleCase {
  const char* name;
  bool setMaximum;  // else the minimum
  float value;
  float minimum;
  float size;
};

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, MovesOneEndAndKeepsTheOther) {
  const ScaleCase& c = GetParam();
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);  // -59 .. -5
  if (c.setMaximum) {
    meter.controller->setScaleMax(c.value);
  } else {
    meter.controller->setScaleMin(c.value);
  }
  EXPECT_EQ(meter.controller->getScaleMin(), c.minimum);
  EXPECT_EQ(meter.controller->getScaleSize(), c.size);
  EXPECT_EQ(meter.controller->getScaleMax(), c.minimum + c.size);
}

INSTANTIATE_TEST_SUITE_P(Ends, Scale,
                         testing::Values(ScaleCase{"MinimumWithin", false, -40.0f, -40.0f, 35.0f},
                                         ScaleCase{"MinimumPastTheMaximum", false, 10.0f, -5.0f, 0.0f},
                                         ScaleCase{"MinimumBelowItsRange", false, -150.0f, -99.0f, 94.0f},
                                         ScaleCase{"MaximumWithin", true, 0.0f, -59.0f, 59.0f},
                                         ScaleCase{"MaximumBelowTheMinimum", true, -70.0f, -59.0f, 0.0f}),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MeterController, SwitchesAndLevelsAreTheirParameters) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  tamso::Controller& controller = *meter.controller;
  const struct {
    tamso::ParameterIndex index;
    bool (tamso::Controller::*get)() const;
    void (tamso::Controller::*set)(bool);
    bool initial;
  } switches[] = {
      {tamso::PARAMETER_INTEGRATED_GATE, &tamso::Controller::isGateEnabled,
       &tamso::Controller::setGateEnabled, true},
      {tamso::PARAMETER_RELATIVE_SCALE, &tamso::Controller::isRelativeScale,
       &tamso::Controller::setRelativeScale, false},
      {tamso::PARAMETER_SHOW_INTEGRATED_LOUDNESS, &tamso::Controller::isIntegratedVisible,
       &tamso::Controller::setIntegratedVisible, true},
      {tamso::PARAMETER_SHOW_MOMENTARY_LOUDNESS, &tamso::Controller::isMomentaryVisible,
       &tamso::Controller::setMomentaryVisible, true},
      {tamso::PARAMETER_SHOW_SHORT_TERM_LOUDNESS, &tamso::Controller::isShortTermVisible,
       &tamso::Controller::setShortTermVisible, true},
      {tamso::PARAMETER_SHOW_VARIANCE, &tamso::Controller::isVarianceVisible,
       &tamso::Controller::setVarianceVisible, false},
      {tamso::PARAMETER_USE_HOST_TRANSPORT, &tamso::Controller::isUseHostTransport,
       &tamso::Controller::setUseHostTransport, true},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(s.index);
    EXPECT_EQ((controller.*s.get)(), s.initial);
    (controller.*s.set)(!s.initial);
    EXPECT_EQ((controller.*s.get)(), !s.initial);
    EXPECT_EQ(meter.values.getParameterValueAsDouble(s.index), s.initial ? 0.0 : 1.0);
  }
  controller.setTargetLevel(-16.2f);
  EXPECT_EQ(controller.getTargetLevel(), -16.2f);
  controller.setTruePeakClipLevel(-2.0f);
  EXPECT_EQ(controller.getTruePeakClipLevel(), -2.0f);
  EXPECT_FALSE(controller.isStereo());
  EXPECT_FALSE(controller.isSurround());
}

// Records the property blocks on their way to the meter.
class RecordingDelegate : public plg::DirectControllerDelegate {
 public:
  using plg::DirectControllerDelegate::DirectControllerDelegate;

  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override {
    const auto* bytes = static_cast<const char*>(data);
    blocks.emplace_back(id, std::string(bytes, bytes + nBytes));
    return plg::DirectControllerDelegate::setPropertyValue(id, data, nBytes);
  }

  std::vector<std::pair<unsigned, std::string>> blocks;
};

TEST(MeterController, CommandsGoOutAsTheirBlocks) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  auto* delegate = new RecordingDelegate(meter.plugin, meter.values);
  auto* controller = new tamso::Controller(delegate);

  const std::string longPath(9000, 'p');
  controller->saveHistory(longPath.c_str());
  controller->saveHistory(nullptr);
  controller->resetMaxTruePeak(1);
  controller->reset();
  ASSERT_EQ(delegate->blocks.size(), 4u);
  EXPECT_EQ(delegate->blocks[0].first, tamso::PROPERTY_SAVE_HISTORY);
  EXPECT_EQ(delegate->blocks[0].second, std::string(8191, 'p') + '\0');
  EXPECT_EQ(delegate->blocks[1].second, std::string(8192, '\0'));
  EXPECT_EQ(delegate->blocks[2].first, tamso::PROPERTY_RESET_MAX_TRUE_PEAK);
  EXPECT_EQ(delegate->blocks[2].second, std::string("\x01\x00\x00\x00", 4));
  EXPECT_EQ(delegate->blocks[3].first, tamso::PROPERTY_RESET);
  EXPECT_EQ(delegate->blocks[3].second, std::string("\x01", 1));

  util::release(controller);
  util::release(delegate);
}

TEST(MeterController, TheFirstHistoryPageStartsAtTheBeginningOfTheRun) {
  MeterHarness meter(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO);
  meter.feed(sine(2, 48000.0, 997.0, 0.5, 2.0));
  tamso::LoudnessHistory page;
  meter.controller->getLoudnessHistory(page);
  EXPECT_EQ(page.getHistoryId(), 1);
  ASSERT_EQ(page.getPointCount(), 20u);
  EXPECT_NEAR(page.getTime(0), 0.1, 1e-9);
  EXPECT_EQ(page.getLoudnessRange(5), 0.0);
  EXPECT_NEAR(page.getMomentaryLoudness(19), -6.02, 0.05);
}

}  // namespace
}  // namespace test
