#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plg/controller/Controller.h"
#include "plg/controller/ControllerDelegate.h"
#include "tests/plg/vst3/AdapterFixture.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using Edit = vst3host::ComponentHandler::Edit;
using EditKind = vst3host::ComponentHandler::EditKind;

class ControllerTest : public AdapterFixture {
 protected:
  void SetUp() override {
    AdapterFixture::SetUp();
    controller = new plg::Controller(effect->getControllerDelegate());
  }
  void TearDown() override {
    util::release(controller);
    AdapterFixture::TearDown();
  }

  // A plug-in outside any bundle warns that it has no data directory; those lines are expected.
  LogCapture quiet;
  plg::Controller* controller = nullptr;
};

struct IntCase {
  double plain;
  int expected;
};

TEST_F(ControllerTest, IntegerGetterAddsAHalfAndTruncates) {
  const IntCase cases[] = {{2.5, 3}, {2.49, 2}, {-1.2, 0}, {-1.6, -1}, {-10.0, -9}};
  for (const IntCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "plain " << c.plain);
    controller->setParameterValue(0u, c.plain);
    EXPECT_EQ(controller->getParameterValueAsInt(0, 99), c.expected);
  }
}

TEST_F(ControllerTest, GettersAnswerPlainValuesOrTheDefault) {
  EXPECT_FALSE(controller->getParameterValueAsBoolean(1, true));  // "Bypass" is 0.0
  EXPECT_TRUE(controller->getParameterValueAsBoolean(3, true));   // past the list
  EXPECT_DOUBLE_EQ(controller->getParameterValueAsDouble(2, -5.0), 1.0);
  EXPECT_EQ(controller->getParameterValueAsDouble(3, -5.0), -5.0);
  EXPECT_EQ(controller->getParameterValueAsInt(0xFFFFFC02u, 42), 42);  // would wrap onto identifier 2
  double value = 8.0;
  EXPECT_FALSE(controller->getParameterValue(3, value));
  EXPECT_EQ(value, 8.0);
}

TEST_F(ControllerTest, EverySetterIsOneCompleteEditGesture) {
  controller->setParameterValue(0u, 5.0);
  controller->setParameterValue(0u, 5.0);  // unchanged, yet the host hears of it
  controller->setParameterValue(1u, true);
  controller->setParameterValue(2u, 2);
  const std::vector<Edit>& edits = handler->getEdits();
  ASSERT_EQ(edits.size(), 12u);
  const std::pair<Steinberg::Vst::ParamID, double> performed[] = {
      {1024, 0.75}, {1024, 0.75}, {1025, 1.0}, {1026, 2.0 / 3.0}};
  for (std::size_t g = 0; g < 4; ++g) {
    SCOPED_TRACE(testing::Message() << "gesture " << g);
    EXPECT_EQ(edits[g * 3].kind, EditKind::Begin);
    EXPECT_EQ(edits[g * 3 + 1].kind, EditKind::Perform);
    EXPECT_EQ(edits[g * 3 + 2].kind, EditKind::End);
    for (std::size_t e = 0; e < 3; ++e) {
      EXPECT_EQ(edits[g * 3 + e].id, performed[g].first);
    }
    EXPECT_DOUBLE_EQ(edits[g * 3 + 1].value, performed[g].second);
  }
  EXPECT_EQ(plugin->changedParameters, (std::vector<unsigned>{0, 1, 2}));
}

TEST_F(ControllerTest, SettingPastTheListSendsNothing) {
  controller->setParameterValue(3u, 1.0);
  controller->setParameterValue(0xFFFFFC02u, 1.0);
  EXPECT_TRUE(handler->getEdits().empty());
  EXPECT_TRUE(handler->getRestarts().empty());
}

TEST_F(ControllerTest, PropertiesTravelAsTypedBlocks) {
  controller->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, 3.25);
  EXPECT_EQ(plugin->doubleProperty, 3.25);
  EXPECT_EQ(controller->getPropertyValueAsDouble(RecordingPlugin::PROPERTY_DOUBLE, 0.0), 3.25);
  const std::uint8_t two = 2;
  controller->setPropertyValue(RecordingPlugin::PROPERTY_BYTE, &two, 1);
  EXPECT_TRUE(controller->getPropertyValueAsBoolean(RecordingPlugin::PROPERTY_BYTE, false));
  controller->setPropertyValue(RecordingPlugin::PROPERTY_BYTE, false);
  EXPECT_EQ(plugin->byteProperty, 0);
}

TEST_F(ControllerTest, MismatchedSizesAndUnknownPropertiesGiveTheDefault) {
  LogCapture log;
  EXPECT_TRUE(
      controller->getPropertyValueAsBoolean(RecordingPlugin::PROPERTY_DOUBLE, true));  // 8 bytes into 1
  EXPECT_EQ(controller->getPropertyValueAsDouble(RecordingPlugin::PROPERTY_BLOCK, -1.0), -1.0);  // 16 into 8
  EXPECT_EQ(controller->getPropertyValueAsInt(RecordingPlugin::PROPERTY_BYTE, 7), 7);            // 1 into 4
  EXPECT_EQ(controller->getPropertyValueAsDouble(5000, -2.0), -2.0);
  plugin->doubleProperty = 1.0;
  controller->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, 4);  // 4 bytes for 8
  EXPECT_EQ(plugin->doubleProperty, 1.0);
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{
                "Vst3Effect::getPropertyValue() error=\"invalid nBytes\" propertyInfo.nBytes=8 nBytes=1",
                "Vst3Effect::getPropertyValue() error=\"invalid nBytes\" propertyInfo.nBytes=16 nBytes=8",
                "Unrecognized property: 5000.",
                "Vst3Effect::setPropertyValue() error=\"invalid nBytes\" propertyInfo.nBytes=8 nBytes=4"}));
}

TEST_F(ControllerTest, ReadsVersionAndDataDirectoryFromTheFrameworkProperties) {
  const plg::Version version = controller->getVersion();
  EXPECT_EQ(version.major, 2);
  EXPECT_EQ(version.minor, 7);
  EXPECT_EQ(version.build, 11);
  EXPECT_STREQ(version.toString(), "2.7.11");
  // The recording plug-in lives in no bundle.
  EXPECT_STREQ(controller->getDataDirectory(), "");
}

TEST_F(ControllerTest, HoldsOneReferenceToTheDelegate) {
  plg::ControllerDelegate* delegate = effect->getControllerDelegate();
  const int held = delegate->getRefCount();
  auto* second = new plg::Controller(delegate);
  EXPECT_EQ(delegate->getRefCount(), held + 1);
  util::release(second);
  EXPECT_EQ(delegate->getRefCount(), held);
}

TEST_F(ControllerTest, ADelegateOutlivingItsAdapterFailsCleanly) {
  plg::ControllerDelegate* delegate = effect->getControllerDelegate();
  util::retain(delegate);
  effect->terminate();
  effect = nullptr;
  double value = 3.0;
  EXPECT_FALSE(delegate->getParameterValue(0, &value));
  unsigned nBytes = 8;
  EXPECT_FALSE(delegate->getPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &value, &nBytes));
  delegate->setParameterValue(0, 1.0);
  EXPECT_FALSE(delegate->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &value, 8));
  EXPECT_EQ(value, 3.0);
  util::release(delegate);
  effect = Steinberg::owned(new Adapter);  // for TearDown
}

TEST(Controller, WithoutADelegateEverythingIsADefault) {
  auto* controller = new plg::Controller(nullptr);
  EXPECT_STREQ(controller->getDataDirectory(), "");
  const plg::Version version = controller->getVersion();
  EXPECT_EQ(version.major, 0);
  EXPECT_STREQ(version.toString(), "0.0.0");
  double value = 1.5;
  EXPECT_FALSE(controller->getParameterValue(0, value));
  EXPECT_EQ(value, 1.5);
  EXPECT_TRUE(controller->getParameterValueAsBoolean(0, true));
  EXPECT_EQ(controller->getPropertyValueAsInt(1024, -3), -3);
  unsigned nBytes = 8;
  EXPECT_FALSE(controller->getPropertyValue(1024, &value, &nBytes));
  controller->setParameterValue(0u, 1.0);
  controller->setPropertyValue(1024u, 2.0);
  util::release(controller);
}

}  // namespace
}  // namespace test
