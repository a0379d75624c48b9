#include "tests/ui/support/XServerConnection.h"

#include <GL/glx.h>

#include <chrono>
#include <thread>

namespace test {

bool holdXServerConnection() {
  static Display* const held = [] {
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (Display* display = XOpenDisplay(nullptr)) {
        int count = 0;
        XFree(glXGetFBConfigs(display, DefaultScreen(display), &count));
        return display;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return static_cast<Display*>(nullptr);
  }();
  return held != nullptr;
}

}  // namespace test
