#pragma once
// "zuva editor": loads the plug-in bundle as a host does, opens its editor in a HostWindow,
// streams a source through it and serves the editor's run loop until the window closes, or
// until the screenshot is written.
//
// Threads: the calling thread is the host's UI thread; the Streamer is its audio thread.

#include <iosfwd>

#include "tools/zuva/EditorOptions.h"

namespace zuva {

// The exit status: 0 done, 1 failed (the reason on `errors`).
int run_editor(const EditorOptions& options, std::ostream& errors);

}  // namespace zuva
