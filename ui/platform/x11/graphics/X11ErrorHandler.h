#pragma once
// The X error handler behind ui/graphics/NativeErrorHandler.h and the registry it judges errors by:
// every display connection the toolkit opens goes through openDisplay() and closeDisplay(),
// so that an error reported on it is known to be ours.
//
// Thread contract: openDisplay() and closeDisplay() on the thread that owns the connection
// (the user-interface thread for the event connection, any thread for a context's); the
// registry is guarded by its own lock, which is held for no Xlib call.

#include <X11/Xlib.h>

namespace ui::x11 {

class X11ErrorHandler {
 public:
  // XOpenDisplay(nullptr), registered as ours; null when the server cannot be reached.
  static Display* openDisplay();
  // XCloseDisplay, then forgets the connection (errors reported while it closes are ours).
  static void closeDisplay(Display* display);

  static void install();
  static void restore();

  // The handler Xlib calls: 0 for an error on one of our connections (logged), otherwise
  // whatever the previous handler answers.
  static int handle(Display* display, XErrorEvent* event);

  // Whether `display` was opened here and is not closed yet.
  static bool isOwnDisplay(Display* display);
};

}  // namespace ui::x11
