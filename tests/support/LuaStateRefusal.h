#pragma once
// Lets a test make the interpreter refuse new states for real: the executable that compiles
// LuaStateRefusal.cpp among its own sources provides luaL_newstate ahead of the Lua library. While
// states are refused it answers null, as the library does when it cannot allocate one; otherwise
// it hands the call on to the library's own.

namespace test {

void refuseLuaStates(bool refuse);

}  // namespace test
