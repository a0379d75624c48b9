// The keyboard and pointer queries of ui/toolkit/detail/InputDevices.h on X11. Each query opens a
// short-lived connection: the panel's event connection belongs to its event loop, and
// these queries are rare (scripts polling a key or the pointer).

#include <X11/Xlib.h>

#include <memory>

#include "ui/platform/x11/toolkit/X11Input.h"
#include "ui/toolkit/detail/InputDevices.h"

namespace ui::detail {

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

DisplayConnection openDisplay() {
  return DisplayConnection(XOpenDisplay(nullptr));
}

}  // namespace

std::optional<std::bitset<KeyState::KEY_COUNT>> queryPressedKeys() {
  DisplayConnection display = openDisplay();
  if (!display) {
    return std::nullopt;
  }
  char keymap[32] = {};
  XQueryKeymap(display.get(), keymap);
  std::bitset<KeyState::KEY_COUNT> pressed;
  for (unsigned int x11KeyCode = 0; x11KeyCode < 256; ++x11KeyCode) {
    if ((keymap[x11KeyCode / 8] & (1 << (x11KeyCode % 8))) == 0) {
      continue;
    }
    int const keyCode = x11::translateKeyCode(x11KeyCode);
    if (keyCode < KeyState::KEY_COUNT) {
      pressed.set(static_cast<std::size_t>(keyCode));
    }
  }
  return pressed;
}

std::optional<Point> queryPointerLocation() {
  DisplayConnection display = openDisplay();
  if (!display) {
    return std::nullopt;
  }
  ::Window root = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int state = 0;
  // The root coordinates are valid even when the pointer is on another screen (the call
  // then answers False). X11's origin is already the top left: no flip is needed.
  XQueryPointer(display.get(), DefaultRootWindow(display.get()), &root, &child, &rootX, &rootY, &windowX,
                &windowY, &state);
  return Point(rootX, rootY);
}

}  // namespace ui::detail
