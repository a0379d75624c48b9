#pragma once
// Opens the "plg" script module (plg/script/Plg.i) into an interpreter state.
//
// Thread contract: the thread that owns the state (the user-interface thread).

namespace ui {
class ScriptState;
}

namespace plg {

// Opens "plg" after "util" (see ui/script/ScriptModules.h). False, with a warning, when the
// state is not open or the module fails to open.
bool openPlgModule(ui::ScriptState& state);

}  // namespace plg
