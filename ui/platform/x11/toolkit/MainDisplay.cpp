#include "ui/toolkit/detail/MainDisplay.h"

#include <X11/Xlib.h>

namespace ui::detail {

// A connection of its own: the event connection belongs to the panels' thread.
MainDisplayWidth getMainDisplayWidth() {
  MainDisplayWidth width;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return width;
  }
  int const screen = DefaultScreen(display);
  width.pixels = DisplayWidth(display, screen);
  width.millimetres = DisplayWidthMM(display, screen);
  XCloseDisplay(display);
  return width;
}

}  // namespace ui::detail
