#pragma once
// Opens the "tamso" script module (meter/viewfactory/Tamso.i) into an interpreter state.
//
// Thread contract: the thread that owns the state (the user-interface thread).

namespace ui {
class ScriptState;
}

namespace tamso {

// Opens "tamso" after "util", "ui" and "plg", whose classes its classes derive from. False,
// with a warning, when the state is not open or the module fails to open.
bool openTamsoModule(ui::ScriptState& state);

}  // namespace tamso
