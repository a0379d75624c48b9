#include "tests/support/LuaStateRefusal.h"

#include <dlfcn.h>

#include <lua.hpp>

namespace {

bool refused = false;

}  // namespace

namespace test {

void refuseLuaStates(bool refuse) {
  refused = refuse;
}

}  // namespace test

extern "C" lua_State* luaL_newstate() {
  if (refused) {
    return nullptr;
  }
  using NewState = lua_State* (*)();
  static NewState const library = reinterpret_cast<NewState>(dlsym(RTLD_NEXT, "luaL_newstate"));
  return library ? library() : nullptr;
}
