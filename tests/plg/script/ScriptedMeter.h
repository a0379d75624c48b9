#pragma once
// The meter run in-process with a script state that reaches it: the modules a test opens, the
// meter's controller bound as "controller" (as the class whose script type name is given), its
// delegate as "delegate" and its parameter values as "values". evaluate() answers every result
// of an expression as Lua prints it, so a test compares a script's answer with the same call
// made in C++ through text(), and errorOf() the message a failing script logs; expectSameEffect()
// compares what a script statement and a C++ call do to two meters fed alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <lua.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/meter/MeterHarness.h"
#include "tests/meter/Signals.h"
#include "tests/support/LogCapture.h"
#include "ui/script/ScriptModules.h"
#include "ui/script/ScriptState.h"

namespace test {

using ModuleOpener = bool (*)(ui::ScriptState&);

// A number as Lua's tostring prints it (LUA_NUMBER_FMT).
inline std::string text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14g", value);
  return buffer;
}
inline std::string text(bool value) {
  return value ? "true" : "false";
}
inline std::string text(char const* value) {
  return value;
}
// Several results, as evaluate() joins them.
template <typename... T>
std::string texts(T... values) {
  std::string joined;
  bool first = true;
  ((joined += (first ? "" : ",") + text(values), first = false), ...);
  return joined;
}

// A stereo meter fed half a second of a 997 Hz sine, so that every reading has a value.
class FedMeter : public MeterHarness {
 public:
  FedMeter() : MeterHarness(2, 48000.0, plg::CHANNEL_LAYOUT_STEREO) {
    feed(sine(2, 48000.0, 997.0, 0.5, 0.5));
  }
};

class ScriptedMeter {
 public:
  ScriptedMeter(std::initializer_list<ModuleOpener> modules, char const* controllerType) {
    opened = ui::openUtilModule(state);
    for (ModuleOpener open : modules) {
      opened = opened && open(state);
    }
    opened = opened && ui::bindGlobalObject(state, "controller", controllerType, meter.controller) &&
             ui::bindGlobalObject(state, "delegate", "_p_plg__ControllerDelegate", meter.delegate) &&
             ui::bindGlobalObject(state, "values", "_p_plg__ParameterList", &meter.values) &&
             state.runScript(
                 "function joined(...)\n"
                 "  local parts = {}\n"
                 "  for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end\n"
                 "  return table.concat(parts, ',')\n"
                 "end\n");
  }

  bool run(std::string const& script) { return state.runScript(script.c_str()); }

  // The one message `script` logged; it must fail. A count stands in for none or several, so
  // that a stray extra line fails the comparison too.
  std::string errorOf(std::string const& script) {
    LogCapture log;
    EXPECT_FALSE(run(script)) << script;
    std::vector<std::string> const messages = log.messages();
    return messages.size() == 1 ? messages.front() : "(" + std::to_string(messages.size()) + " messages)";
  }

  // Every result of `expression` joined with ","; "(failed)" when it raised an error.
  std::string evaluate(std::string const& expression) {
    if (!run("result = joined(" + expression + ")")) {
      return "(failed)";
    }
    lua_State* lua = state.getLuaState();
    lua_getglobal(lua, "result");
    std::string const result = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return result;
  }

  FedMeter meter;
  ui::ScriptState state;
  bool opened = false;
};

// What setters and commands change (every parameter, pause, record, the readings a reset
// clears, the history run) and what was logged meanwhile, as one text.
inline std::string describe(MeterHarness& meter, std::vector<std::string> const& messages) {
  std::ostringstream out;
  out << "parameters:";
  for (unsigned i = 0; i < meter.values.getParameterCount(); ++i) {
    out << " " << text(meter.values.getParameterValueAsDouble(i));
  }
  std::int32_t run = 0;
  std::size_t const points = meter.readHistory(&run).size();
  out << "\npaused " << meter.controller->isPaused() << ", recording " << meter.controller->isRecording()
      << ", integrated " << text(meter.controller->getIntegratedLoudness()) << ", maxima "
      << text(meter.controller->getMaxTruePeakLevel(0)) << " "
      << text(meter.controller->getMaxTruePeakLevel(1)) << ", history run " << run << " of " << points
      << " points";
  for (std::string const& message : messages) {
    out << "\nlogged: " << message;
  }
  return out.str();
}

struct SetterCase {
  std::string script;
  std::function<void(MeterHarness&)> call;
  // Whether the call changes the meter; a refused one only logs.
  bool changes;
};

// Runs the case's script against one fed meter and its C++ call against another: both must
// leave the same state and log the same lines, and differ from an untouched meter as the case
// says.
inline void expectSameEffect(SetterCase const& setter, std::initializer_list<ModuleOpener> modules,
                             char const* controllerType) {
  SCOPED_TRACE(setter.script);
  ScriptedMeter scripted(modules, controllerType);
  ASSERT_TRUE(scripted.opened);
  FedMeter direct;
  FedMeter untouched;
  LogCapture log;
  EXPECT_TRUE(scripted.run(setter.script));
  std::string const viaScript = describe(scripted.meter, log.messages());
  log.clear();
  setter.call(direct);
  std::string const viaCpp = describe(direct, log.messages());
  EXPECT_EQ(viaScript, viaCpp);
  EXPECT_EQ(describe(scripted.meter, {}) != describe(untouched, {}), setter.changes) << viaScript;
}

}  // namespace test
