#pragma once
// Program code's doors into the "ui" script module (Ui.i), defined in its wrapper: the class
// records' runtime is private to generated code.
//
// Thread contract: the thread that owns the state (the user-interface thread).

namespace ui {

class ScriptState;

// Opens the "ui" module; open "util" first (ui/script/ScriptModules.h). False, with a warning,
// when the state is not open or the module fails to open.
bool openUiModule(ScriptState& state);

// Calls the global function `functionName` with `event` as its one argument, wrapped as the
// class whose script type name is given ("_p_ui__ActionEvent"; `event` must point to exactly
// that class) and not owned by the script. The wrapper expires when the call returns: a
// script that kept it gets a script error on any later use, never the event's memory. An
// error of the call (a name that is no function included) is logged as a warning and
// answered with false; so is a class no opened module knows, quietly.
bool callScriptFunction(ScriptState& state, char const* functionName, char const* scriptTypeName, void* event);

}  // namespace ui
