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

// Makes `object` the global `name`, wrapped as the class whose script type name is given
// ("_p_util__Tokenizer", "_p_ui__Button"), not owned by the script. False when the state is
// not open or no opened module knows that class; nothing is bound then.
bool bindGlobalObject(ScriptState& state, char const* name, char const* scriptTypeName, void* object);

}  // namespace ui
