// The in-process delegate: plain values kept within range, properties checked like a host binding's.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plg/BasicParameterList.h"
#include "plg/controller/DirectControllerDelegate.h"
#include "tests/plg/vst3/RecordingPlugin.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

class DirectControllerDelegateTest : public testing::Test {
 protected:
  void SetUp() override {
    values.setParameterValue(0u, 0.0);
    values.setParameterValue(1u, 0.0);
    values.setParameterValue(2u, 1.0);
  }
  void TearDown() override { util::release(delegate); }

  RecordingPlugin plugin;
  plg::BasicParameterList values{3};
  plg::DirectControllerDelegate* delegate = new plg::DirectControllerDelegate(plugin, values);
};

struct SetCase {
  const char* name;
  unsigned index;
  double value;
  double stored;  // what parameter `index` (or "Gain" for indexes past the list) then holds
  bool heard;     // whether the plug-in is told
};

TEST_F(DirectControllerDelegateTest, KeepsValuesWithinTheirRange) {
  const SetCase cases[] = {
      {"within", 0, 2.5, 2.5, true},         {"above", 0, 15.0, 10.0, true},
      {"below", 2, -4.0, 0.0, true},         {"NaN", 0, std::numeric_limits<double>::quiet_NaN(), 0.0, false},
      {"past the list", 3, 1.0, 0.0, false},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    plugin.changedParameters.clear();
    delegate->setParameterValue(c.index, c.value);
    double value = -1.0;
    ASSERT_TRUE(delegate->getParameterValue(c.index < 3 ? c.index : 0, &value));
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(plugin.changedParameters, c.heard ? std::vector<unsigned>{c.index} : std::vector<unsigned>{});
  }
}

TEST_F(DirectControllerDelegateTest, AnIndexPastTheListHasNoValue) {
  double value = 4.0;
  EXPECT_FALSE(delegate->getParameterValue(3, &value));
  EXPECT_FALSE(delegate->getParameterValue(0, nullptr));
  EXPECT_EQ(value, 4.0);
}

TEST_F(DirectControllerDelegateTest, PropertyBlocksMustFitTheDeclaredSize) {
  LogCapture log;
  const double written = 2.5;
  EXPECT_TRUE(delegate->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &written, 8));
  double read = 0.0;
  unsigned nBytes = 64;  // room to spare is fine; the size comes back
  EXPECT_TRUE(delegate->getPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &read, &nBytes));
  EXPECT_EQ(read, 2.5);
  EXPECT_EQ(nBytes, 8u);

  nBytes = 4;
  EXPECT_FALSE(delegate->getPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &read, &nBytes));
  EXPECT_FALSE(delegate->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, &written, 16));
  nBytes = 8;
  EXPECT_FALSE(delegate->getPropertyValue(4711, &read, &nBytes));
  EXPECT_FALSE(delegate->setPropertyValue(RecordingPlugin::PROPERTY_DOUBLE, nullptr, 8));
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{
                "DirectControllerDelegate::getPropertyValue() error=\"invalid nBytes\" propertyInfo.nBytes=8 "
                "nBytes=4",
                "DirectControllerDelegate::setPropertyValue() error=\"invalid nBytes\" propertyInfo.nBytes=8 "
                "nBytes=16",
                "Unrecognized property: 4711."}));
  EXPECT_EQ(plugin.doubleProperty, 2.5);
}

}  // namespace
}  // namespace test
