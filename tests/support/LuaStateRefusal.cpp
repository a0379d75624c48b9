#include "tests/support/LuaStateRefusal.h"

#include <lua.hpp>

namespace {

bool refused = false;

}  // namespace

namespace test {

void refuseLuaStates(bool refuse) {
  refused = refuse;
}

}  // namespace test

extern "C" lua_State* __real_luaL_newstate();

extern "C" lua_State* __wrap_luaL_newstate() {
  return refused ? nullptr : __real_luaL_newstate();
}
