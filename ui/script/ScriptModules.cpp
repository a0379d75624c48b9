#include "ui/script/ScriptModules.h"

#include <lua.hpp>

#include "ui/script/ScriptState.h"
#include "util/Log.h"

// Defined by the SWIG wrappers generated from ui/script/*.i.
extern "C" int luaopen_util(lua_State* state);

namespace ui {

namespace {

// How deep classes nest in a module's table: module, class, and a class's own namespace.
constexpr int kNamespaceDepth = 3;

int readConstant(lua_State* lua) {
  lua_pushvalue(lua, lua_upvalueindex(1));
  return 1;
}

int refuseAssignment(lua_State* lua) {
  return luaL_error(lua, "This variable is immutable");
}

// SWIG leaves a module's constants (enumerators, %constant values) as plain fields of its table
// and of its classes' tables, where a script could overwrite them; its static members are
// variables, read through the table's ".get" functions and refused by its ".set" ones. Every
// constant becomes such a variable too. A table without those is not a namespace and is left
// alone.
void freezeConstants(lua_State* lua, int table, int depth) {
  if (!lua_getmetatable(lua, table)) {
    return;
  }
  lua_pushliteral(lua, ".get");
  lua_rawget(lua, -2);
  lua_pushliteral(lua, ".set");
  lua_rawget(lua, -3);
  int const set = lua_gettop(lua);
  int const get = set - 1;
  if (lua_istable(lua, get) && lua_istable(lua, set)) {
    lua_pushnil(lua);
    while (lua_next(lua, table) != 0) {
      int const type = lua_type(lua, -1);
      if (lua_type(lua, -2) == LUA_TSTRING && (type == LUA_TNUMBER || type == LUA_TSTRING)) {
        lua_pushvalue(lua, -2);
        lua_pushvalue(lua, -2);
        lua_pushcclosure(lua, readConstant, 1);
        lua_rawset(lua, get);
        lua_pushvalue(lua, -2);
        lua_pushcfunction(lua, refuseAssignment);
        lua_rawset(lua, set);
        // Clearing a field the traversal stands on is allowed.
        lua_pushvalue(lua, -2);
        lua_pushnil(lua);
        lua_rawset(lua, table);
      } else if (type == LUA_TTABLE && depth < kNamespaceDepth) {
        freezeConstants(lua, lua_gettop(lua), depth + 1);
      }
      lua_pop(lua, 1);
    }
  }
  lua_pop(lua, 3);
}

int openAndFreeze(lua_State* lua) {
  auto const opener = reinterpret_cast<ScriptModuleOpener>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  if (opener(lua) < 1 || !lua_istable(lua, -1)) {
    return 0;
  }
  freezeConstants(lua, lua_gettop(lua), 1);
  return 0;
}

}  // namespace

// Opening allocates and may raise an interpreter error: run it protected, like any script.
bool openScriptModule(ScriptState& state, ScriptModuleOpener opener, char const* name) {
  lua_State* lua = state.getLuaState();
  if (lua) {
    lua_pushcfunction(lua, openAndFreeze);
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(opener));
    if (lua_pcall(lua, 1, 0, 0) == 0) {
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
