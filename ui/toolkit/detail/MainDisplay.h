#pragma once
// The platform's answer about the main display, for DefaultToolkit. Implemented under
// ui/platform/<name>/.

namespace ui::detail {

struct MainDisplayWidth {
  int pixels = 0;
  int millimetres = 0;
};

// All zero when there is no display to ask. May block while it connects to the display
// server.
MainDisplayWidth getMainDisplayWidth();

}  // namespace ui::detail
