#pragma once
// Lets a test make the interpreter refuse new states for real: an executable that compiles
// LuaStateRefusal.cpp among its own sources and links with -Wl,--wrap=luaL_newstate gets every
// call to luaL_newstate here. While states are refused it answers null, as the library does when
// it cannot allocate one; otherwise it hands the call on to the library's own.

namespace test {

void refuseLuaStates(bool refuse);

}  // namespace test
