#pragma once
// Keeps errors the display server reports about the toolkit's own connections from ending
// the process. Xlib's default handler exits on any error, and inside a plug-in host that
// would be the host's exit: a host that destroys its window before taking the editor out of
// it makes our next request on that window fail. Errors on our connections are logged as
// warnings and dropped; errors on anyone else's go to the handler the process had before.
//
// Known limits: a handler is process-wide, so a host that installs its own after ours and
// never chains leaves ours out.
//
// Thread contract: install and restore on the thread that loads the module (the host's main
// thread), never while another thread installs handlers. The handler itself runs on whichever
// thread's request failed (the user-interface thread or a display thread); it takes a short
// lock of its own and never blocks otherwise.

namespace ui {

// Puts the toolkit's handler in front of the current one; nothing while it is installed.
void installNativeErrorHandler();
// Puts back the handler found at install, unless another took our place meanwhile (theirs
// stays, and ours keeps passing errors on); nothing while not installed.
void restoreNativeErrorHandler();

}  // namespace ui
