// The meter's parameters, units and presets as a host reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meter/BundleFixture.h"
#include "tools/vst3host/StderrCapture.h"

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

std::string text16(const char16* text) {
  std::string result;
  for (; *text; ++text) {
    result.push_back(static_cast<char>(*text));
  }
  return result;
}

struct ParameterRow {
  const char* name;
  double defaultValue;
  double minValue;
  double maxValue;
};

// The published table, in index order.
const ParameterRow kParameters[] = {
    {"Clr Band 1 R", 1, 0, 1},        {"Clr Band 1 G", 0, 0, 1},        {"Clr Band 1 B", 0, 0, 1},
    {"Clr Band 2 R", 0, 0, 1},        {"Clr Band 2 G", 0, 0, 1},        {"Clr Band 2 B", 0, 0, 1},
    {"Clr Band 3 R", 0, 0, 1},        {"Clr Band 3 G", 0, 0, 1},        {"Clr Band 3 B", 1, 0, 1},
    {"Clr Band Sep 1", -18, -99, 99}, {"Clr Band Sep 2", -28, -99, 99}, {"Int. Gate", 1, 0, 1},
    {"Relative Scale", 0, 0, 1},      {"Scale Min", -59, -99, 99},      {"Scale Size", 54, -99, 99},
    {"Show Int. Loud", 1, 0, 1},      {"Show Mom. Loud", 1, 0, 1},      {"Show Short Loud", 1, 0, 1},
    {"Show Variance", 0, 0, 1},       {"Target Level", -23, -99, 99},   {"True Peak Clip Level", -1, -99, 99},
    {"Use Host Transport", 1, 0, 1},
};

using ParametersTest = BundleFixture;

TEST_F(ParametersTest, PublishesTwentyTwoContinuousParametersFrom1024) {
  ASSERT_EQ(controller()->getParameterCount(), 23);  // and the preset selector
  for (int32 i = 0; i < 22; ++i) {
    const ParameterRow& row = kParameters[i];
    SCOPED_TRACE(row.name);
    ParameterInfo info{};
    ASSERT_EQ(controller()->getParameterInfo(i, info), kResultOk);
    EXPECT_EQ(info.id, 1024u + i);
    EXPECT_EQ(text16(info.title), row.name);
    EXPECT_EQ(text16(info.units), "");
    EXPECT_EQ(info.stepCount, 0);
    EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
    EXPECT_EQ(info.unitId, kRootUnitId);
    EXPECT_DOUBLE_EQ(controller()->normalizedParamToPlain(info.id, 0.0), row.minValue);
    EXPECT_DOUBLE_EQ(controller()->normalizedParamToPlain(info.id, 1.0), row.maxValue);
    EXPECT_DOUBLE_EQ(controller()->normalizedParamToPlain(info.id, info.defaultNormalizedValue),
                     row.defaultValue);
    EXPECT_DOUBLE_EQ(instance->getPlainValue(info.id), row.defaultValue);
  }
}

TEST_F(ParametersTest, PresetsAreAProgramListWithItsChangeParameter) {
  ParameterInfo info{};
  ASSERT_EQ(controller()->getParameterInfo(22, info), kResultOk);
  EXPECT_EQ(info.id, 2u);
  EXPECT_EQ(text16(info.title), "Presets");
  EXPECT_EQ(info.stepCount, 6);
  EXPECT_NE(info.flags & ParameterInfo::kIsProgramChange, 0);
  EXPECT_NE(info.flags & ParameterInfo::kIsList, 0);

  IUnitInfo* units = instance->getUnitInfo();
  ASSERT_NE(units, nullptr);
  ASSERT_EQ(units->getUnitCount(), 1);
  UnitInfo unit{};
  ASSERT_EQ(units->getUnitInfo(0, unit), kResultOk);
  EXPECT_EQ(unit.id, kRootUnitId);
  EXPECT_EQ(unit.parentUnitId, kNoParentUnitId);
  EXPECT_EQ(text16(unit.name), "Root");
  EXPECT_EQ(unit.programListId, 2);

  ASSERT_EQ(units->getProgramListCount(), 1);
  ProgramListInfo list{};
  ASSERT_EQ(units->getProgramListInfo(0, list), kResultOk);
  EXPECT_EQ(list.id, 2);
  EXPECT_EQ(text16(list.name), "Presets");
  ASSERT_EQ(list.programCount, 7);
  const std::vector<std::string> names = {
      "ATSC A/85",     "EBU R128 LUFS",       "EBU R128 LU +9", "EBU R128 LU +18",
      "ITU BS.1770-3", "iTunes (SoundCheck)", "OP-59"};
  for (int32 p = 0; p < 7; ++p) {
    String128 name{};
    ASSERT_EQ(units->getProgramName(2, p, name), kResultOk);
    EXPECT_EQ(text16(name), names[static_cast<std::size_t>(p)]);
  }
}

TEST_F(ParametersTest, OutOfRangeQuestionsAreRefused) {
  ParameterInfo info{};
  EXPECT_NE(controller()->getParameterInfo(23, info), kResultOk);
  EXPECT_NE(controller()->getParameterInfo(-1, info), kResultOk);
  IUnitInfo* units = instance->getUnitInfo();
  UnitInfo unit{};
  EXPECT_NE(units->getUnitInfo(1, unit), kResultOk);
  EXPECT_NE(units->getUnitInfo(-1, unit), kResultOk);
  ProgramListInfo list{};
  EXPECT_NE(units->getProgramListInfo(1, list), kResultOk);
  String128 name{};
  EXPECT_NE(units->getProgramName(2, 7, name), kResultOk);
  EXPECT_NE(units->getProgramName(3, 0, name), kResultOk);
  EXPECT_EQ(controller()->createView("inspector"), nullptr);
}

TEST_F(ParametersTest, UnknownParameterIdentifiersAreRefusedWithAWarning) {
  vst3host::StderrCapture capture;
  EXPECT_EQ(controller()->setParamNormalized(5000, 0.5), kResultFalse);
  EXPECT_NE(capture.getText().find(": Vst3Effect::setParamNormalized: Invalid parameter ID (5000)\n"),
            std::string::npos)
      << capture.getText();
  EXPECT_EQ(controller()->setParamNormalized(1043, 0.5), kResultOk);
  EXPECT_DOUBLE_EQ(instance->getPlainValue(1043), 0.0);
}

struct PresetCase {
  const char* name;
  int32 preset;
  double separation1, separation2, relativeScale, scaleMin, scaleSize, targetLevel, clipLevel;
};

class PresetTest : public BundleFixture, public testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, SelectingSetsTheControllerValuesAndAsksForARestartLater) {
  const PresetCase& c = GetParam();
  // Coming from another preset: selecting the current one again changes nothing.
  ASSERT_EQ(controller()->setParamNormalized(2, ((c.preset + 3) % 7) / 6.0), kResultOk);
  instance->getHandler().clear();
  ASSERT_EQ(controller()->setParamNormalized(2, c.preset / 6.0), kResultOk);
  std::vector<double> expected;
  for (const ParameterRow& row : kParameters) {
    expected.push_back(row.defaultValue);
  }
  expected[9] = c.separation1;
  expected[10] = c.separation2;
  expected[12] = c.relativeScale;
  expected[13] = c.scaleMin;
  expected[14] = c.scaleSize;
  expected[19] = c.targetLevel;
  expected[20] = c.clipLevel;
  for (ParamID i = 0; i < 22; ++i) {
    EXPECT_NEAR(instance->getPlainValue(1024 + i), expected[i], 1e-9) << kParameters[i].name;
  }
  // The restart comes from the host's run loop, after the host's call has returned.
  EXPECT_TRUE(instance->getHandler().getRestarts().empty());
  instance->getRunLoop()->tick();
  EXPECT_EQ(instance->getHandler().getRestarts(), std::vector<int32>{kParamValuesChanged});
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetTest,
                         testing::Values(PresetCase{"AtscA85", 0, -19, -29, 0, -59, 54, -24, -2},
                                         PresetCase{"EbuR128Lufs", 1, -18, -28, 0, -59, 54, -23, -1},
                                         PresetCase{"EbuR128LuPlus9", 2, 5, -5, 1, -18, 27, -23, -1},
                                         PresetCase{"EbuR128LuPlus18", 3, 5, -5, 1, -36, 54, -23, -1},
                                         PresetCase{"ItuBs1770", 4, -18, -28, 0, -59, 54, -23, -1},
                                         PresetCase{"ITunesSoundCheck", 5, -11, -21, 0, -59, 54, -16.2, -1},
                                         PresetCase{"Op59", 6, -19, -29, 0, -59, 54, -24, -2}),
                         [](const testing::TestParamInfo<PresetCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace test
