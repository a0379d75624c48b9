#pragma once
// The X connections OpenGL contexts draw through, kept for the next context once their
// context is gone. A connection's first GLX call sets up the driver's screen for it, which
// takes tens of milliseconds with a software renderer: an editor opened again takes the
// connection its last context left instead of paying that again.
//
// At most one idle connection is kept. It is closed at exit or when this library is unloaded,
// so that the driver's threads never outlive the code that runs them.
//
// Thread contract: any thread; a connection taken is used by its taker alone until given back.

#include <X11/Xlib.h>

namespace ui::x11 {

class GlxDisplays {
 public:
  // The idle connection, or a new one; null (logged) without an X server.
  static Display* take();
  // Kept as the idle connection, or closed when one is kept already.
  static void give(Display* display);
};

}  // namespace ui::x11
