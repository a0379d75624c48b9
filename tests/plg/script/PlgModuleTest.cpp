// The "plg" module against the meter run in-process: every operation a script reaches answers
// what the same call answers in C++, setters change the meter as the C++ setters do, the
// constants hold the plug-in model's values, and the raw data block takes only what holds an
// address it may write to.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "meter/Parameters.h"
#include "plg/Category.h"
#include "plg/ChannelLayout.h"
#include "plg/ParameterInfo.h"
#include "plg/PropertyInfo.h"
#include "plg/Version.h"
#include "plg/controller/Controller.h"
#include "plg/script/PlgModule.h"
#include "tests/plg/script/ScriptedMeter.h"

namespace test {
namespace {

std::initializer_list<ModuleOpener> const kModules = {plg::openPlgModule};
char const* const kControllerType = "_p_plg__Controller";

struct GetterCase {
  std::string expression;
  std::function<std::string(MeterHarness&)> expected;
};

class PlgModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scripted_.opened); }

  ScriptedMeter scripted_{kModules, kControllerType};
};

TEST_F(PlgModuleTest, GettersAnswerWhatTheControllerAnswers) {
  std::vector<GetterCase> const cases = {
      {"controller:getDataDirectory()",
       [](MeterHarness& m) { return texts(m.controller->getDataDirectory()); }},
      {"controller:getVersion():toString()",
       [](MeterHarness& m) { return texts(m.controller->getVersion().toString()); }},
      {"(function() local v = controller:getVersion() return v.major, v.minor, v.build end)()",
       [](MeterHarness& m) {
         plg::Version const v = m.controller->getVersion();
         return texts(double(v.major), double(v.minor), double(v.build));
       }},
      {"controller:getParameterValue(19)",
       [](MeterHarness& m) {
         double value = 0.0;
         bool const found = m.controller->getParameterValue(19, value);
         return texts(found, value);
       }},
      // Not found: the value is 0, never what happened to be in memory.
      {"controller:getParameterValue(99)", [](MeterHarness&) { return texts(false, 0.0); }},
      {"controller:getParameterValueAsBoolean(11, false)",
       [](MeterHarness& m) { return texts(m.controller->getParameterValueAsBoolean(11, false)); }},
      {"controller:getParameterValueAsBoolean(99, true)",
       [](MeterHarness& m) { return texts(m.controller->getParameterValueAsBoolean(99, true)); }},
      {"controller:getParameterValueAsDouble(19, 0)",
       [](MeterHarness& m) { return texts(m.controller->getParameterValueAsDouble(19, 0.0)); }},
      {"controller:getParameterValueAsInt(13, 0)",
       [](MeterHarness& m) { return texts(double(m.controller->getParameterValueAsInt(13, 0))); }},
      {"controller:getPropertyValueAsBoolean(1036, true)",
       [](MeterHarness& m) {
         return texts(m.controller->getPropertyValueAsBoolean(tamso::PROPERTY_PAUSE, true));
       }},
      {"controller:getPropertyValueAsDouble(1035, 0)",
       [](MeterHarness& m) {
         return texts(m.controller->getPropertyValueAsDouble(tamso::PROPERTY_MOMENTARY_LOUDNESS, 0.0));
       }},
      {"controller:getPropertyValueAsInt(1035, 7)",
       [](MeterHarness& m) {
         return texts(double(m.controller->getPropertyValueAsInt(tamso::PROPERTY_MOMENTARY_LOUDNESS, 7)));
       }},
      {"(function() local v = plg.Version() local ok, n = controller:getPropertyValue(6, v, 44) "
       "return ok, n, v:toString() end)()",
       [](MeterHarness& m) {
         plg::Version version;
         unsigned n = sizeof version;
         bool const read = m.controller->getPropertyValue(plg::PROPERTY_VERSION, &version, &n);
         return texts(read, double(n), version.toString());
       }},
      // A history page asked into a version: the byte count is cut to the version's 44 bytes, so
      // the plug-in refuses instead of writing 49160 bytes into it.
      {"controller:getPropertyValue(1026, plg.Version(), 49160)",
       [](MeterHarness& m) {
         plg::Version version;
         unsigned n = sizeof version;
         bool const read = m.controller->getPropertyValue(tamso::PROPERTY_LOUDNESS_HISTORY, &version, &n);
         return texts(read, double(n));
       }},
      {"values:getParameterCount()",
       [](MeterHarness& m) { return texts(double(m.values.getParameterCount())); }},
      {"values:getParameterValueAsBoolean(11)",
       [](MeterHarness& m) { return texts(m.values.getParameterValueAsBoolean(11)); }},
      {"values:getParameterValueAsDouble(19)",
       [](MeterHarness& m) { return texts(m.values.getParameterValueAsDouble(19)); }},
      {"values:getParameterValueAsInt(13)",
       [](MeterHarness& m) { return texts(double(m.values.getParameterValueAsInt(13))); }},
  };
  for (GetterCase const& getter : cases) {
    SCOPED_TRACE(getter.expression);
    EXPECT_EQ(scripted_.evaluate(getter.expression), getter.expected(scripted_.meter));
  }
}

TEST(PlgModuleSetters, SettersChangeTheMeterAsTheirCppOverloadsDo) {
  std::vector<SetterCase> const cases = {
      {"controller:setBoolanParameterValue(11, false)",
       [](MeterHarness& m) { m.controller->setParameterValue(11u, false); }, true},
      {"controller:setDoubleParameterValue(19, -18.5)",
       [](MeterHarness& m) { m.controller->setParameterValue(19u, -18.5); }, true},
      {"controller:setIntParameterValue(13, -40)",
       [](MeterHarness& m) { m.controller->setParameterValue(13u, -40); }, true},
      {"controller:setBooleanPropertyValue(1036, true)",
       [](MeterHarness& m) { m.controller->setPropertyValue(tamso::PROPERTY_PAUSE, true); }, true},
      // Read-only: refused and logged alike.
      {"controller:setDoublePropertyValue(1035, -20)",
       [](MeterHarness& m) { m.controller->setPropertyValue(tamso::PROPERTY_MOMENTARY_LOUDNESS, -20.0); },
       false},
      {"controller:setIntPropertyValue(1039, 1)",
       [](MeterHarness& m) { m.controller->setPropertyValue(tamso::PROPERTY_RESET_MAX_TRUE_PEAK, 1); }, true},
      // The first byte of a version made with major number 1 is 1: pause on.
      {"controller:setPropertyValue(1036, plg.Version(1), 1)",
       [](MeterHarness& m) {
         plg::Version const version(1);
         m.controller->setPropertyValue(tamso::PROPERTY_PAUSE, &version, 1);
       },
       true},
      // Cut to the version's size, which the plug-in refuses for a 8192-byte path.
      {"controller:setPropertyValue(1040, plg.Version(), 8192)",
       [](MeterHarness& m) {
         plg::Version const version;
         m.controller->setPropertyValue(tamso::PROPERTY_SAVE_HISTORY, &version, sizeof version);
       },
       false},
      {"values:setBooleanParameterValue(16, false)",
       [](MeterHarness& m) { m.values.setParameterValue(16u, false); }, true},
      {"values:setDoubleParameterValue(19, -20)",
       [](MeterHarness& m) { m.values.setParameterValue(19u, -20.0); }, true},
      {"values:setIntParameterValue(13, -50)", [](MeterHarness& m) { m.values.setParameterValue(13u, -50); },
       true},
      {"values:assign(values)", [](MeterHarness& m) { m.values.assign(m.values); }, false},
  };
  for (SetterCase const& setter : cases) {
    expectSameEffect(setter, kModules, kControllerType);
  }
}

TEST_F(PlgModuleTest, ControllersMadeByScriptsReachTheDelegateOrNothing) {
  plg::Controller* const controller = scripted_.meter.controller;
  EXPECT_EQ(scripted_.evaluate("plg.Controller(delegate):getParameterValueAsDouble(19, 0)"),
            texts(controller->getParameterValueAsDouble(19, 0.0)));
  EXPECT_EQ(scripted_.evaluate("plg.Controller(delegate):getDataDirectory()"),
            texts(controller->getDataDirectory()));
  EXPECT_EQ(scripted_.evaluate("kova_type(plg.Controller(delegate))"), "plg::Controller *");
  EXPECT_EQ(scripted_.evaluate("plg.Controller(nil):getVersion():toString(), "
                               "plg.Controller(nil):getParameterValueAsDouble(19, 5), "
                               "plg.Controller(nil):getDataDirectory()"),
            texts("0.0.0", 5.0, ""));
  // Collected controllers drop their references to the delegate (AddressSanitizer checks the rest).
  ASSERT_TRUE(scripted_.run("collectgarbage('collect')"));
}

TEST_F(PlgModuleTest, RecordsReadAndWriteTheirFields) {
  plg::ParameterInfo info;
  EXPECT_EQ(scripted_.evaluate("(function() local p = plg.ParameterInfo() "
                               "return p.name, p.type, p.defaultValue, p.minValue, p.maxValue end)()"),
            texts(info.name, double(info.type), info.defaultValue, info.minValue, info.maxValue));
  info.setName(std::string(300, 'x').c_str());
  EXPECT_EQ(scripted_.evaluate("(function() local p = plg.ParameterInfo() p:setName(string.rep('x', 300)) "
                               "return #p.name end)()"),
            texts(double(std::strlen(info.name))));
  // Assigned names are cut to the same length.
  EXPECT_EQ(scripted_.evaluate("(function() local p = plg.ParameterInfo() p.name = string.rep('y', 300) "
                               "return #p.name end)()"),
            texts(double(plg::ParameterInfo::MAX_NAME_LENGTH)));
  EXPECT_EQ(
      scripted_.evaluate("(function() local p = plg.ParameterInfo() p.type = plg.PARAMETER_TYPE_INDEXED "
                         "p.defaultValue = 2 p.minValue = -3 p.maxValue = 7 "
                         "return p.type, p.defaultValue, p.minValue, p.maxValue end)()"),
      texts(double(plg::PARAMETER_TYPE_INDEXED), 2.0, -3.0, 7.0));
  // A type no enumerator names is held as the number it is (found by the bindings fuzz target:
  // the enumeration had no fixed underlying type, so reading 56 back was undefined).
  EXPECT_EQ(scripted_.evaluate("(function() local p = plg.ParameterInfo() p.type = 56 return p.type end)()"),
            texts(56.0));
  EXPECT_EQ(scripted_.evaluate("plg.PropertyInfo().nBytes, (function() local p = plg.PropertyInfo() "
                               "p.nBytes = 49160 return p.nBytes end)()"),
            texts(double(plg::PropertyInfo().nBytes), 49160.0));
}

TEST_F(PlgModuleTest, VersionsKeepTheirTextWithTheirNumbers) {
  struct Case {
    std::string expression;
    plg::Version expected;
  };
  std::vector<Case> const cases = {
      {"plg.Version()", plg::Version()},
      {"plg.Version(1)", plg::Version(1)},
      {"plg.Version(1, 4)", plg::Version(1, 4)},
      {"plg.Version(1, 4, 6)", plg::Version(1, 4, 6)},
      // Setting a number from a script refreshes the text, as Version::set does.
      {"(function() local v = plg.Version(1, 4, 6) v.minor = 9 return v end)()", plg::Version(1, 9, 6)},
      {"(function() local v = plg.Version() v.major = 2 v.build = 11 return v end)()",
       plg::Version(2, 0, 11)},
  };
  for (Case const& version : cases) {
    SCOPED_TRACE(version.expression);
    EXPECT_EQ(scripted_.evaluate("(function() local v = " + version.expression +
                                 " return v.major, v.minor, v.build, v:toString() end)()"),
              texts(double(version.expected.major), double(version.expected.minor),
                    double(version.expected.build), version.expected.toString()));
  }
}

TEST_F(PlgModuleTest, ConstantsHoldThePluginModelsValues) {
  std::vector<std::pair<std::string, int>> const constants = {
      {"CATEGORY_ANALYSIS", plg::CATEGORY_ANALYSIS},
      {"CATEGORY_EFFECT", plg::CATEGORY_EFFECT},
      {"CATEGORY_GENERATOR", plg::CATEGORY_GENERATOR},
      {"CATEGORY_MASTERING", plg::CATEGORY_MASTERING},
      {"CATEGORY_OFFLINE_PROCESS", plg::CATEGORY_OFFLINE_PROCESS},
      {"CATEGORY_RESTORATION", plg::CATEGORY_RESTORATION},
      {"CATEGORY_ROOM_FX", plg::CATEGORY_ROOM_FX},
      {"CATEGORY_SHELL", plg::CATEGORY_SHELL},
      {"CATEGORY_SPATIALIZER", plg::CATEGORY_SPATIALIZER},
      {"CATEGORY_SURROUND_FX", plg::CATEGORY_SURROUND_FX},
      {"CATEGORY_SYNTH", plg::CATEGORY_SYNTH},
      {"CATEGORY_UNKNOWN", plg::CATEGORY_UNKNOWN},
      {"CATEGORY__count", plg::CATEGORY__count},
      {"CHANNEL_LAYOUT_MONO", 0},
      {"CHANNEL_LAYOUT_STEREO", 1},
      {"CHANNEL_LAYOUT_3_0_CINE", 2},
      {"CHANNEL_LAYOUT_3_0_LCR", 3},
      {"CHANNEL_LAYOUT_3_0_MUSIC", 4},
      {"CHANNEL_LAYOUT_3_1_CINE", 5},
      {"CHANNEL_LAYOUT_3_1_MUSIC", 6},
      {"CHANNEL_LAYOUT_4_0_CINE", 7},
      {"CHANNEL_LAYOUT_4_0_LCRS", 8},
      {"CHANNEL_LAYOUT_4_0_MUSIC", 9},
      {"CHANNEL_LAYOUT_4_1_CINE", 10},
      {"CHANNEL_LAYOUT_4_1_MUSIC", 11},
      {"CHANNEL_LAYOUT_5_0_A", 12},
      {"CHANNEL_LAYOUT_5_0_B", 13},
      {"CHANNEL_LAYOUT_5_0_C", 14},
      {"CHANNEL_LAYOUT_5_1_A", 15},
      {"CHANNEL_LAYOUT_5_1_B", 16},
      {"CHANNEL_LAYOUT_5_1_C", 17},
      {"CHANNEL_LAYOUT_7_1_CINE", 18},
      {"CHANNEL_LAYOUT_UNKNOWN", 19},
      {"CHANNEL_LAYOUT__count", 20},
      {"PARAMETER_TYPE_BOOLEAN", 0},
      {"PARAMETER_TYPE_GENERIC", 1},
      {"PARAMETER_TYPE_INDEXED", 2},
      {"PARAMETER_TYPE__count", 3},
      {"SPEAKER_TYPE_CENTER", 0},
      {"SPEAKER_TYPE_LEFT", 1},
      {"SPEAKER_TYPE_LEFT_CENTER", 2},
      {"SPEAKER_TYPE_LOW_FREQUENCY", 3},
      {"SPEAKER_TYPE_LOW_FREQUENCY_2", 4},
      {"SPEAKER_TYPE_MONO", 5},
      {"SPEAKER_TYPE_RIGHT", 6},
      {"SPEAKER_TYPE_RIGHT_CENTER", 7},
      {"SPEAKER_TYPE_SIDE_LEFT", 8},
      {"SPEAKER_TYPE_SIDE_RIGHT", 9},
      {"SPEAKER_TYPE_SURROUND_CENTER", 10},
      {"SPEAKER_TYPE_SURROUND_LEFT", 11},
      {"SPEAKER_TYPE_SURROUND_RIGHT", 12},
      {"SPEAKER_TYPE_TOP_FRONT_CENTER", 13},
      {"SPEAKER_TYPE_TOP_FRONT_LEFT", 14},
      {"SPEAKER_TYPE_TOP_FRONT_RIGHT", 15},
      {"SPEAKER_TYPE_TOP_REAR_LEFT", 16},
      {"SPEAKER_TYPE_TOP_REAR_RIGHT", 17},
      {"SPEAKER_TYPE_UNKNOWN", 18},
      {"SPEAKER_TYPE__count", 19},
      {"MAX_NAME_LENGTH", 256},
      {"ParameterInfo_MAX_NAME_LENGTH", 256},
      {"ParameterInfo.MAX_NAME_LENGTH", 256},
  };
  for (auto const& [name, value] : constants) {
    SCOPED_TRACE(name);
    EXPECT_EQ(scripted_.evaluate("plg." + name), texts(double(value)));
  }
}

TEST_F(PlgModuleTest, HandlesAndLimitsAreReadOnly) {
  EXPECT_EQ(scripted_.evaluate("kova_type(plg.CATEGORY), kova_type(plg.CHANNEL_LAYOUT), "
                               "kova_type(plg.PARAMETER_TYPE), kova_type(plg.SPEAKER_TYPE), "
                               "kova_type(plg.SPEAKER_TYPE_LABEL)"),
            "plg::CATEGORY *,plg::CHANNEL_LAYOUT *,plg::PARAMETER_TYPE *,plg::SPEAKER_TYPE *,char **");
  for (char const* name :
       {"MAX_NAME_LENGTH", "ParameterInfo_MAX_NAME_LENGTH", "CHANNEL_LAYOUT", "SPEAKER_TYPE_LABEL"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(scripted_.errorOf(std::string("plg.") + name + " = 1").find("This variable is immutable"),
              std::string::npos);
  }
  EXPECT_EQ(scripted_.evaluate("plg.MAX_NAME_LENGTH"), "256");
  EXPECT_EQ(
      scripted_.errorOf("controller.dataDirectory = 'x'"),
      "script:1: Assignment not possible. No setter/member with this name. For custom assignments implement "
      "__setitem method.");
}

TEST_F(PlgModuleTest, TheDataBlockTakesARawAddressWithTheScriptsByteCount) {
  double momentary = 0.0;
  lua_State* lua = scripted_.state.getLuaState();
  lua_pushlightuserdata(lua, &momentary);
  lua_setglobal(lua, "raw");
  EXPECT_EQ(scripted_.evaluate("controller:getPropertyValue(1035, raw, 8)"), texts(true, 8.0));
  EXPECT_EQ(momentary,
            scripted_.meter.controller->getPropertyValueAsDouble(tamso::PROPERTY_MOMENTARY_LOUDNESS, 1.0));
  bool paused = true;
  lua_pushlightuserdata(lua, &paused);
  lua_setglobal(lua, "flag");
  ASSERT_TRUE(scripted_.run("controller:setPropertyValue(1036, flag, 1)"));
  EXPECT_TRUE(scripted_.meter.controller->isPaused());
}

TEST_F(PlgModuleTest, TheDataBlockRefusesWhatHoldsNoAddress) {
  lua_State* lua = scripted_.state.getLuaState();
  lua_pushlightuserdata(lua, nullptr);
  lua_setglobal(lua, "null");
  for (char const* value : {"nil", "5", "'text'", "{}", "io.stdout", "null", "plg.ParameterInfo()",
                            "plg.PropertyInfo()", "controller", "plg.CHANNEL_LAYOUT"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(scripted_.errorOf(std::string("controller:getPropertyValue(6, ") + value + ", 44)"),
              "script:1: Error in Controller_getPropertyValue, expected a void* at argument number 3\n");
    EXPECT_EQ(scripted_.errorOf(std::string("controller:setPropertyValue(1036, ") + value + ", 1)"),
              "script:1: Error in Controller_setPropertyValue, expected a void* at argument number 3\n");
  }
  EXPECT_EQ(scripted_.errorOf("controller:getPropertyValue(6, plg.Version(), -1)"),
            "script:1: number must not be negative");
  EXPECT_EQ(
      scripted_.errorOf("controller:getPropertyValue(6, plg.Version(), 'many')"),
      "script:1: Error in plg::Controller::getPropertyValue (arg 4), expected 'unsigned int' got 'string'");
}

TEST_F(PlgModuleTest, RawAddressesAreRefusedEverywhereElse) {
  lua_State* lua = scripted_.state.getLuaState();
  lua_pushlightuserdata(lua, scripted_.meter.delegate);
  lua_setglobal(lua, "raw");
  EXPECT_EQ(
      scripted_.errorOf("plg.Controller(raw)"),
      "script:1: Error in plg::Controller::Controller (arg 1), expected 'plg::ControllerDelegate *' got "
      "'userdata (unknown type)'");
  EXPECT_EQ(scripted_.errorOf("values:assign(raw)"),
            "script:1: Error in ParameterList_assign (arg 2), expected 'plg::ParameterList *' got "
            "'userdata (unknown type)'");
  EXPECT_EQ(scripted_.errorOf("local getVersion = controller.getVersion getVersion(nil)"),
            "script:1: Error in Controller_getVersion (arg 1), expected 'plg::Controller const *' got 'nil'");
}

}  // namespace
}  // namespace test
