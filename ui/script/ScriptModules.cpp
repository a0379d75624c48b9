#include "ui/script/ScriptModules.h"

#include <lua.hpp>

#include "ui/ScriptState.h"
#include "util/Log.h"

// Defined by the SWIG wrappers generated from ui/script/*.i.
extern "C" int luaopen_util(lua_State* state);

namespace ui {

// Opening allocates and may raise an interpreter error: run it protected, like any script.
bool openScriptModule(ScriptState& state, ScriptModuleOpener opener, char const* name) {
  lua_State* lua = state.getLuaState();
  if (lua) {
    lua_pushcfunction(lua, opener);
    if (lua_pcall(lua, 0, 0, 0) == 0) {
      return true;
    }
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    char const* error = lua ? lua_tostring(lua, -1) : "no state";
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "ScriptState: Failed to open the \"" << name << "\" module: " << (error ? error : "?") << ".";
  }
  if (lua) {
    lua_pop(lua, 1);
  }
  return false;
}

bool openUtilModule(ScriptState& state) {
  return openScriptModule(state, luaopen_util, "util");
}

}  // namespace ui
