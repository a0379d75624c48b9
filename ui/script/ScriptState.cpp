/*
 * Creates one Lua interpreter, opens its standard libraries under protection, and runs text or
 * file chunks through runLoaded, which logs and pops the error a failed load or run leaves, so the
 * stack stays balanced.
 */
#include "ui/script/ScriptState.h"

#include <cstring>
#include <lua.hpp>

#include "util/Log.h"

namespace ui {

namespace {

// Base opens the coroutine table too. Package and debug stay closed: scripts must not
// load native modules or reach the registry, where the bindings keep their class records.
int openLibraries(lua_State* state) {
  static lua_CFunction const openers[] = {luaopen_base, luaopen_io,     luaopen_math,
                                          luaopen_os,   luaopen_string, luaopen_table};
  // Each opener is called through lua_call, so an error in any of them unwinds to the lua_cpcall
  // in the constructor.
  for (lua_CFunction opener : openers) {
    lua_pushcfunction(state, opener);
    lua_call(state, 0, 0);
  }
  return 0;
}

void logError(lua_State* state) {
  // The pop below runs even when nothing is logged, keeping the stack balanced.
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    char const* text = lua_tostring(state, -1);
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << (text ? text : "(error object is not a string)");
  }
  lua_pop(state, 1);
}

}  // namespace

ScriptState::ScriptState() : state_(luaL_newstate()) {
  // A failed library open closes the half-built state and nulls it, so later runs answer false
  // without logging.
  if (state_ && lua_cpcall(state_, openLibraries, nullptr) != 0) {
    logError(state_);
    lua_close(state_);
    state_ = nullptr;
  }
}

ScriptState::~ScriptState() {
  if (state_) {
    lua_close(state_);
  }
}

bool ScriptState::isOpen() const {
  return state_ != nullptr;
}

bool ScriptState::runScript(char const* text) {
  return runScript(text, "=script");
}

bool ScriptState::runScript(char const* text, char const* chunkName) {
  if (!state_ || !text) {
    return false;
  }
  // strlen ends the chunk at the first zero byte of the text.
  return runLoaded(luaL_loadbuffer(state_, text, std::strlen(text), chunkName));
}

bool ScriptState::runScriptFromFile(char const* path) {
  if (!state_ || !path) {
    return false;
  }
  return runLoaded(luaL_loadfile(state_, path));
}

lua_State* ScriptState::getLuaState() const {
  return state_;
}

bool ScriptState::runLoaded(int loadStatus) {
  if (loadStatus != 0 || lua_pcall(state_, 0, 0, 0) != 0) {
    logError(state_);
    return false;
  }
  return true;
}

}  // namespace ui
