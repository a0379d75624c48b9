/*
 * Opens the default display once per process, retrying every 50 ms until the deadline, and never
 * closes it.
 */
#include "tests/ui/support/XServerConnection.h"

#include <GL/glx.h>

#include <chrono>
#include <thread>

#include "tests/support/GuiPatience.h"

namespace test {

bool holdXServerConnection() {
  static Display* const held = [] {
    auto const deadline = guiDeadline();
    for (;;) {
      if (Display* display = XOpenDisplay(nullptr)) {
        int count = 0;
        // Querying the configs puts GLX in use on the connection; the list itself is freed at
        // once.
        XFree(glXGetFBConfigs(display, DefaultScreen(display), &count));
        return display;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        return static_cast<Display*>(nullptr);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }();
  return held != nullptr;
}

}  // namespace test
