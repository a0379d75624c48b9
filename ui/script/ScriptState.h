#pragma once
// One embedded Lua 5.1 interpreter: the state a UI document's scripts and callbacks run in.
//
// Opened libraries: base (with coroutines), io, math, os, string, table. The package and
// debug libraries stay closed, so scripts reach program code only through the modules the
// program opens into the state (see ui/script/ScriptModules.h).
//
// Errors never leave a run: compile and run errors are logged as warnings (the
// interpreter's text alone) and answered with false; the state stays usable.
// A state that could not be created answers every run with false, quietly.
//
// Thread contract: single-threaded; everything that enters the state runs on the
// user-interface thread that created it. Runs may block as long as the script runs.

struct lua_State;

namespace ui {

class ScriptState {
 public:
  ScriptState();
  // Closes the interpreter, collecting every wrapped value: script-owned objects die here.
  ~ScriptState();
  ScriptState(ScriptState const&) = delete;
  ScriptState& operator=(ScriptState const&) = delete;

  // False when the interpreter could not be created.
  bool isOpen() const;

  // Compiles `text` as a chunk (named "=script" in error positions) and runs it.
  bool runScript(char const* text);
  // The same with an explicit chunk name, as Lua expects it ("=name" or "@file").
  bool runScript(char const* text, char const* chunkName);
  // Compiles the file at `path` (used as given) and runs it.
  bool runScriptFromFile(char const* path);

  // The interpreter itself, for the bindings; null when not open.
  lua_State* getLuaState() const;

 private:
  bool runLoaded(int loadStatus);

  lua_State* state_ = nullptr;
};

}  // namespace ui
