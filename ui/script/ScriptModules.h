#pragma once
// Opens the program's script modules into an interpreter state. Each module becomes a
// global table of its name; the first one opened also installs kova_type and kova_equals.
// All modules of one state share one table of class records.
//
// Thread contract: the thread that owns the state (the user-interface thread).

struct lua_State;

namespace ui {

class ScriptState;

// A module's generated opener (luaopen_<name>).
using ScriptModuleOpener = int (*)(lua_State*);

// Runs `opener` protected in `state`. False, with a warning naming the module, when the state
// is not open or opening fails.
bool openScriptModule(ScriptState& state, ScriptModuleOpener opener, char const* name);

// The "util" module (ui/script/Util.i). False, with a warning, when the state is not open
// or the module fails to open.
bool openUtilModule(ScriptState& state);

// The "ui" module (ui/script/Ui.i), defined with the toolkit in the ui library. Open "util"
// first. False, with a warning, as above.
bool openUiModule(ScriptState& state);

// Makes `object` the global `name`, wrapped as the class whose script type name is given
// ("_p_util__Tokenizer", "_p_ui__Button"), not owned by the script. False when the state is
// not open or no opened module knows that class; nothing is bound then.
bool bindGlobalObject(ScriptState& state, char const* name, char const* scriptTypeName, void* object);

// Calls the global function `functionName` with `event` as its one argument, wrapped as the
// class whose script type name is given ("_p_ui__ActionEvent"; `event` must point to exactly
// that class) and not owned by the script. The wrapper expires when the call returns: a
// script that kept it gets a script error on any later use, never the event's memory. An
// error of the call (a name that is no function included) is logged as a warning and
// answered with false; so is a class no opened module knows, quietly. Defined with the ui
// library (the "ui" module's wrapper).
bool callScriptFunction(ScriptState& state, char const* functionName, char const* scriptTypeName, void* event);

}  // namespace ui
