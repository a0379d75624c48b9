// The "tamso" module against the meter run in-process: every TamsoController operation a script
// reaches answers what the same call answers in C++ and every setter and command changes the
// meter as in C++; history pages, constants and handles; and the edge cases scripts meet
// (overloads, negative channels, unknown fields).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meter/LoudnessHistory.h"
#include "meter/Parameters.h"
#include "meter/scatterplot/LabelFormat.h"
#include "meter/viewfactory/TamsoModule.h"
#include "plg/script/PlgModule.h"
#include "tests/plg/script/ScriptedMeter.h"
#include "ui/document/script/UiModule.h"
#include "ui/script/ScriptModules.h"

namespace test {
namespace {

std::initializer_list<ModuleOpener> const kModules = {ui::openUiModule, plg::openPlgModule,
                                                      tamso::openTamsoModule};
char const* const kControllerType = "_p_tamso__Controller";

struct GetterCase {
  std::string expression;
  std::function<std::string(tamso::Controller&)> expected;
};

std::string colorText(ui::Color const& color) {
  return texts(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
}

// A level getter without arguments, by its script name.
GetterCase level(std::string const& name, float (tamso::Controller::*getter)() const) {
  return {"controller:" + name + "()", [getter](tamso::Controller& c) { return texts((c.*getter)()); }};
}

GetterCase flag(std::string const& name, bool (tamso::Controller::*getter)() const) {
  return {"controller:" + name + "()", [getter](tamso::Controller& c) { return texts((c.*getter)()); }};
}

class TamsoModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scripted_.opened); }

  ScriptedMeter scripted_{kModules, kControllerType};
};

TEST_F(TamsoModuleTest, GettersAnswerWhatTheControllerAnswers) {
  std::vector<GetterCase> const cases = {
      {"(function() local c = controller:getBandColor(0) return c:getRed(), c:getGreen(), c:getBlue(), "
       "c:getAlpha() end)()",
       [](tamso::Controller& c) { return colorText(c.getBandColor(0)); }},
      {"(function() local c = controller:getBandColor(2) return c:getRed(), c:getGreen(), c:getBlue(), "
       "c:getAlpha() end)()",
       [](tamso::Controller& c) { return colorText(c.getBandColor(2)); }},
      {"controller:getBandLevel(0), controller:getBandLevel(1), controller:getBandLevel(7)",
       [](tamso::Controller& c) { return texts(c.getBandLevel(0), c.getBandLevel(1), c.getBandLevel(7)); }},
      level("getIntegratedLoudness", &tamso::Controller::getIntegratedLoudness),
      level("getLoudnessRange", &tamso::Controller::getLoudnessRange),
      level("getMaxMomentaryLoudness", &tamso::Controller::getMaxMomentaryLoudness),
      level("getMomentaryLoudness", &tamso::Controller::getMomentaryLoudness),
      level("getScaleMax", &tamso::Controller::getScaleMax),
      level("getScaleMin", &tamso::Controller::getScaleMin),
      level("getScaleSize", &tamso::Controller::getScaleSize),
      level("getShortTermLoudness", &tamso::Controller::getShortTermLoudness),
      level("getTargetLevel", &tamso::Controller::getTargetLevel),
      level("getTruePeakClipLevel", &tamso::Controller::getTruePeakClipLevel),
      // The two overloads of getMaxTruePeakLevel.
      {"controller:getMaxTruePeakLevel()",
       [](tamso::Controller& c) { return texts(static_cast<double>(c.getMaxTruePeakLevel())); }},
      {"controller:getMaxTruePeakLevel(1)",
       [](tamso::Controller& c) { return texts(c.getMaxTruePeakLevel(1u)); }},
      {"controller:getTruePeakLevel(0), controller:getTruePeakLevel(1), controller:getTruePeakLevel(6)",
       [](tamso::Controller& c) {
         return texts(c.getTruePeakLevel(0), c.getTruePeakLevel(1), c.getTruePeakLevel(6));
       }},
      flag("isGateEnabled", &tamso::Controller::isGateEnabled),
      flag("isHistoryFull", &tamso::Controller::isHistoryFull),
      flag("isIntegratedVisible", &tamso::Controller::isIntegratedVisible),
      flag("isMomentaryVisible", &tamso::Controller::isMomentaryVisible),
      flag("isPaused", &tamso::Controller::isPaused),
      flag("isRecording", &tamso::Controller::isRecording),
      flag("isRelativeScale", &tamso::Controller::isRelativeScale),
      flag("isShortTermVisible", &tamso::Controller::isShortTermVisible),
      flag("isStereo", &tamso::Controller::isStereo),
      flag("isSurround", &tamso::Controller::isSurround),
      flag("isUseHostTransport", &tamso::Controller::isUseHostTransport),
      flag("isVarianceVisible", &tamso::Controller::isVarianceVisible),
      // What plg's Controller has, through the meter's.
      {"controller:getParameterValueAsDouble(19, 0), controller:getVersion():toString()",
       [](tamso::Controller& c) {
         return texts(c.getParameterValueAsDouble(19, 0.0), c.getVersion().toString());
       }},
      {"(function() local h = tamso.LoudnessHistory() controller:getLoudnessHistory(h) "
       "return h.nPoints, h.historyId, h:getTime(4), h:getMomentaryLoudness(4), h:getShortTermLoudness(4), "
       "h:getIntegratedLoudness(4), h:getLoudnessRange(4), h:getVariance(4), h:getTruePeakLevel(4, 1) end)()",
       [](tamso::Controller& c) {
         auto page = std::make_unique<tamso::LoudnessHistory>();
         c.getLoudnessHistory(*page);
         return texts(double(page->nPoints), double(page->historyId), page->getTime(4),
                      page->getMomentaryLoudness(4), page->getShortTermLoudness(4),
                      page->getIntegratedLoudness(4), page->getLoudnessRange(4), page->getVariance(4),
                      page->getTruePeakLevel(4, 1));
       }},
  };
  for (GetterCase const& getter : cases) {
    SCOPED_TRACE(getter.expression);
    EXPECT_EQ(scripted_.evaluate(getter.expression), getter.expected(*scripted_.meter.controller));
  }
}

TEST(TamsoModuleSetters, SettersAndCommandsChangeTheMeterAsInCpp) {
  std::vector<SetterCase> const cases = {
      {"controller:setBandColor(1, ui.Color(0.25, 0.5, 0.75, 1))",
       [](MeterHarness& m) { m.controller->setBandColor(1, ui::Color(0.25f, 0.5f, 0.75f, 1.0f)); }, true},
      {"controller:setBandLevel(1, -30)", [](MeterHarness& m) { m.controller->setBandLevel(1, -30.0f); },
       true},
      {"controller:setGateEnabled(false)", [](MeterHarness& m) { m.controller->setGateEnabled(false); },
       true},
      {"controller:setIntegratedVisible(false)",
       [](MeterHarness& m) { m.controller->setIntegratedVisible(false); }, true},
      {"controller:setMomentaryVisible(false)",
       [](MeterHarness& m) { m.controller->setMomentaryVisible(false); }, true},
      {"controller:setPaused(true)", [](MeterHarness& m) { m.controller->setPaused(true); }, true},
      {"controller:setRecording(true)", [](MeterHarness& m) { m.controller->setRecording(true); }, true},
      {"controller:setRelativeScale(true)", [](MeterHarness& m) { m.controller->setRelativeScale(true); },
       true},
      {"controller:setScaleMax(-10)", [](MeterHarness& m) { m.controller->setScaleMax(-10.0f); }, true},
      {"controller:setScaleMin(-40)", [](MeterHarness& m) { m.controller->setScaleMin(-40.0f); }, true},
      {"controller:setShortTermVisible(false)",
       [](MeterHarness& m) { m.controller->setShortTermVisible(false); }, true},
      {"controller:setTargetLevel(-16)", [](MeterHarness& m) { m.controller->setTargetLevel(-16.0f); }, true},
      {"controller:setTruePeakClipLevel(-3)",
       [](MeterHarness& m) { m.controller->setTruePeakClipLevel(-3.0f); }, true},
      {"controller:setUseHostTransport(false)",
       [](MeterHarness& m) { m.controller->setUseHostTransport(false); }, true},
      {"controller:setVarianceVisible(true)", [](MeterHarness& m) { m.controller->setVarianceVisible(true); },
       true},
      // The plug-in takes the command and leaves its run alone: a new run is setRecording(true).
      {"controller:reset()", [](MeterHarness& m) { m.controller->reset(); }, false},
      {"controller:resetMaxTruePeak(0)", [](MeterHarness& m) { m.controller->resetMaxTruePeak(0); }, true},
      // The plug-in takes the path and keeps no file of it.
      {"controller:saveHistory('/nonexistent/history.csv')",
       [](MeterHarness& m) { m.controller->saveHistory("/nonexistent/history.csv"); }, false},
      {"controller:setDoubleParameterValue(19, -14)",
       [](MeterHarness& m) { m.controller->setParameterValue(19u, -14.0); }, true},
  };
  for (SetterCase const& setter : cases) {
    expectSameEffect(setter, kModules, kControllerType);
  }
}

TEST_F(TamsoModuleTest, ANegativeChannelIsRefused) {
  EXPECT_EQ(scripted_.errorOf("controller:getMaxTruePeakLevel(-1)"), "script:1: number must not be negative");
  EXPECT_EQ(scripted_.errorOf("controller:getTruePeakLevel(-1)"), "script:1: number must not be negative");
  EXPECT_EQ(scripted_.errorOf("controller:resetMaxTruePeak(-1)"), "script:1: number must not be negative");
}

TEST_F(TamsoModuleTest, OnlyExistingFieldsCanBeAssigned) {
  for (char const* script :
       {"controller.noSuchField = 1", "controller.getScaleMin = 1", "controller.reset = nil"}) {
    SCOPED_TRACE(script);
    EXPECT_EQ(scripted_.errorOf(script),
              "script:1: Assignment not possible. No setter/member with this name. For custom assignments "
              "implement "
              "__setitem method.");
  }
}

TEST_F(TamsoModuleTest, ScriptsMayMakeControllersOfTheirOwn) {
  EXPECT_EQ(scripted_.evaluate("kova_type(controller), kova_type(tamso.TamsoController(delegate))"),
            "tamso::Controller *,tamso::Controller *");
  EXPECT_EQ(scripted_.evaluate("tamso.TamsoController(delegate):getTargetLevel()"),
            texts(scripted_.meter.controller->getTargetLevel()));
  // Without a delegate, the defaults.
  EXPECT_EQ(scripted_.evaluate(
                "tamso.TamsoController(nil):getScaleMax(), tamso.TamsoController(nil):isGateEnabled()"),
            texts(-5.0f, true));
  ASSERT_TRUE(scripted_.run("collectgarbage('collect')"));
}

TEST_F(TamsoModuleTest, AHistoryPageIsAlsoThePropertysDataBlock) {
  auto page = std::make_unique<tamso::LoudnessHistory>();
  scripted_.meter.controller->getLoudnessHistory(*page);
  ASSERT_GT(page->nPoints, 0u);
  EXPECT_EQ(scripted_.evaluate(
                "(function() local h = tamso.LoudnessHistory() "
                "local ok, n = controller:getPropertyValue(tamso.PROPERTY_LOUDNESS_HISTORY, h, 100000) "
                "return ok, n, h.nPoints, h:getShortTermLoudness(2) end)()"),
            texts(true, double(sizeof(tamso::LoudnessHistory)), double(page->nPoints),
                  page->getShortTermLoudness(2)));
}

// A new page holds zeros, and its accessors refuse any point or channel a page does not have.
TEST_F(TamsoModuleTest, AHistoryPageStartsAtZeroAndRefusesIndexesPastIt) {
  EXPECT_EQ(scripted_.evaluate("(function() local h = tamso.LoudnessHistory() "
                               "return h:getTime(511), h:getVariance(0), h:getTruePeakLevel(511, 5) end)()"),
            texts(0.0, 0.0, 0.0));
  EXPECT_EQ(
      scripted_.errorOf("tamso.LoudnessHistory():getTime(4e9)"),
      "script:1: Error in LoudnessHistory_getTime (arg 2), point 4000000000 is not in a page (0 to 511)");
  EXPECT_EQ(scripted_.errorOf("tamso.LoudnessHistory():getMomentaryLoudness(512)"),
            "script:1: Error in LoudnessHistory_getMomentaryLoudness (arg 2), point 512 is not in a page "
            "(0 to 511)");
  EXPECT_EQ(
      scripted_.errorOf("tamso.LoudnessHistory():getTruePeakLevel(0, 6)"),
      "script:1: Error in LoudnessHistory_getTruePeakLevel (arg 3), channel 6 is not in a page (0 to 5)");
}

TEST_F(TamsoModuleTest, HistoryFieldsAreTablesOfTheirNumbers) {
  EXPECT_EQ(
      scripted_.evaluate("(function() local h = tamso.LoudnessHistory() "
                         "return h.historyId, h.nPoints, #h.time, #h.variance, #h.truePeakLevels end)()"),
      texts(0.0, 0.0, 512.0, 512.0, 3072.0));
  // Written from a table: listed numbers first, the rest 0.
  EXPECT_EQ(
      scripted_.evaluate("(function() local h = tamso.LoudnessHistory() h.time = {1.5, 2.5} "
                         "h.nPoints = 2 h.historyId = -3 "
                         "return h:getTime(0), h:getTime(1), h:getTime(2), h.time[2], h:getPointCount(), "
                         "h:getHistoryId() end)()"),
      texts(1.5, 2.5, 0.0, 2.5, 2.0, -3.0));
  EXPECT_EQ(scripted_.evaluate(
                "(function() local h = tamso.LoudnessHistory() h:setPointCount(7) h:setHistoryId(9) "
                "h.truePeakLevels = {[1] = -1, [2] = -2, [3] = -3, [4] = -4, [5] = -5, [6] = -6, [7] = -7} "
                "return h.nPoints, h.historyId, h:getTruePeakLevel(1, 0), h:getTruePeakLevel(0, 5) end)()"),
            texts(7.0, 9.0, -7.0, -6.0));
  EXPECT_EQ(
      scripted_.errorOf("tamso.LoudnessHistory().time = {}; local t = {} for i = 1, 513 do t[i] = i end "
                        "tamso.LoudnessHistory().momentaryLoudness = t"),
      "script:1: Error in LoudnessHistory_momentaryLoudness_set (arg 2), expected at most 512 numbers "
      "got 513");
  EXPECT_EQ(scripted_.errorOf("tamso.LoudnessHistory().variance = {1, 'two'}"),
            "script:1: Error in LoudnessHistory_variance_set (arg 2), expected a number at index 2");
  EXPECT_EQ(scripted_.errorOf("tamso.LoudnessHistory().variance = 5"),
            "script:1: Error in tamso::LoudnessHistory::variance (arg 2), expected 'double "
            "[tamso::LoudnessHistory::"
            "MAX_HISTORY_POINTS]' got 'number'");
  EXPECT_EQ(scripted_.errorOf("tamso.LoudnessHistory().nPoints = -1"),
            "script:1: number must not be negative");
}

TEST_F(TamsoModuleTest, ConstantsHoldTheMetersValues) {
  std::vector<std::pair<std::string, int>> const constants = {
      {"MAX_HISTORY_POINTS", 512},
      {"LoudnessHistory_MAX_HISTORY_POINTS", 512},
      {"LoudnessHistory.MAX_HISTORY_POINTS", 512},
      {"LABEL_FORMAT_HH_MM_SS", tamso::LABEL_FORMAT_HH_MM_SS},
      {"LABEL_FORMAT_HH_MM_SS_000", tamso::LABEL_FORMAT_HH_MM_SS_000},
      {"LABEL_FORMAT_INT", tamso::LABEL_FORMAT_INT},
      {"LABEL_FORMAT__count", tamso::LABEL_FORMAT__count},
      {"PROPERTY_HISTORY_FULL", 1024},
      {"PROPERTY_INTEGRATED_LOUDNESS", 1025},
      {"PROPERTY_LOUDNESS_HISTORY", 1026},
      {"PROPERTY_LOUDNESS_RANGE", 1027},
      {"PROPERTY_MAX_MOMENTARY_LOUDNESS", 1028},
      {"PROPERTY_MAX_TRUE_PEAK_1", 1029},
      {"PROPERTY_MAX_TRUE_PEAK_2", 1030},
      {"PROPERTY_MAX_TRUE_PEAK_3", 1031},
      {"PROPERTY_MAX_TRUE_PEAK_4", 1032},
      {"PROPERTY_MAX_TRUE_PEAK_5", 1033},
      {"PROPERTY_MAX_TRUE_PEAK_6", 1034},
      {"PROPERTY_MOMENTARY_LOUDNESS", 1035},
      {"PROPERTY_PAUSE", 1036},
      {"PROPERTY_RECORD", 1037},
      {"PROPERTY_RESET", 1038},
      {"PROPERTY_RESET_MAX_TRUE_PEAK", 1039},
      {"PROPERTY_SAVE_HISTORY", 1040},
      {"PROPERTY_SHORT_TERM_LOUDNESS", 1041},
      {"PROPERTY_TRUE_PEAK_1", 1042},
      {"PROPERTY_TRUE_PEAK_2", 1043},
      {"PROPERTY_TRUE_PEAK_3", 1044},
      {"PROPERTY_TRUE_PEAK_4", 1045},
      {"PROPERTY_TRUE_PEAK_5", 1046},
      {"PROPERTY_TRUE_PEAK_6", 1047},
      {"PROPERTY_MAX_SHORT_TERM_LOUDNESS", 1048},
      {"PROPERTY_MEASURE_UNTIL_RESET", 1049},
      {"PROPERTY__count", 1050},
      {"ScatterPlotModel_INVALID_ID", -1},
  };
  for (auto const& [name, value] : constants) {
    SCOPED_TRACE(name);
    EXPECT_EQ(scripted_.evaluate("tamso." + name), texts(double(value)));
  }
  EXPECT_EQ(scripted_.evaluate("kova_type(tamso.LABEL_FORMAT)"), "tamso::LabelFormat *");
  for (char const* name :
       {"LoudnessHistory_MAX_HISTORY_POINTS", "LABEL_FORMAT", "ScatterPlotModel_INVALID_ID"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(scripted_.errorOf(std::string("tamso.") + name + " = 1").find("This variable is immutable"),
              std::string::npos);
  }
  // No parameter indexes: scripts use the controller's named accessors.
  EXPECT_EQ(scripted_.evaluate("tamso.PARAMETER_TARGET_LEVEL, tamso.SAVE_HISTORY_PATH_SIZE"), "nil,nil");
}

TEST_F(TamsoModuleTest, TheViewsAreMadeByTheirClasses) {
  EXPECT_EQ(
      scripted_.evaluate("kova_type(tamso.LevelMeter()), kova_type(tamso.LevelMeterModel(-60, 0, -20)), "
                         "kova_type(tamso.LevelMeterUi()), kova_type(tamso.ScatterPlot()), "
                         "kova_type(tamso.ScatterPlotModel()), kova_type(tamso.ScatterPlotUi())"),
      "tamso::LevelMeter *,tamso::LevelMeterModel *,tamso::LevelMeterUi *,tamso::ScatterPlot *,"
      "tamso::ScatterPlotModel *,tamso::ScatterPlotUi *");
  EXPECT_EQ(
      scripted_.evaluate("tamso.ScatterPlot_getFormattedString(tamso.LABEL_FORMAT_HH_MM_SS_000, -3725.5):"
                         "getCString(), tamso.ScatterPlotUi.getFormattedString(tamso.LABEL_FORMAT_INT, 2.5):"
                         "getCString()"),
      "-01:02:05.500,3");
  // A view is a component to the "ui" module.
  EXPECT_EQ(scripted_.evaluate("(function() local p = ui.Panel() local m = tamso.LevelMeter() p:add(m) "
                               "return p:getComponentCount() end)()"),
            "1");
  // The toolkit's operations are the views' own, through their bases.
  EXPECT_EQ(scripted_.evaluate("(function() local m = tamso.LevelMeter() m:setBounds(1, 2, 30, 200) "
                               "local p = tamso.ScatterPlot() p:setName('history') "
                               "return m:getHeight(), p:getName(), m:isEnabled() end)()"),
            "200,history,true");
}

}  // namespace
}  // namespace test
