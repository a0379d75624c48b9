#include "ui/platform/x11/graphics/GlxDisplays.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "ui/platform/x11/graphics/X11ErrorHandler.h"
#include "util/Log.h"

namespace ui::x11 {

namespace {

struct Idle {
  std::mutex lock;
  Display* display = nullptr;
};

// Never destroyed: closeIdle() closes the connection, at a time of its own.
Idle& idle() {
  static Idle* const kept = new Idle();
  return *kept;
}

void closeIdle() {
  Display* display = nullptr;
  {
    std::lock_guard<std::mutex> hold(idle().lock);
    std::swap(display, idle().display);
  }
  if (display != nullptr) {
    X11ErrorHandler::closeDisplay(display);
  }
}

}  // namespace

Display* GlxDisplays::take() {
  {
    std::lock_guard<std::mutex> hold(idle().lock);
    if (Display* display = idle().display) {
      idle().display = nullptr;
      return display;
    }
  }
  Display* display = X11ErrorHandler::openDisplay();
  if (display == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Context: cannot open the X display.");
  }
  return display;
}

void GlxDisplays::give(Display* display) {
  if (display == nullptr) {
    return;
  }
  // Whatever the last context left unsent goes out before the connection waits.
  XSync(display, False);
  {
    std::lock_guard<std::mutex> hold(idle().lock);
    if (idle().display == nullptr) {
      idle().display = display;
      // Registered once the driver is loaded, so that it runs before the driver's own teardown
      // at exit, and when this library is unloaded, before the driver may go with it.
      static std::once_flag registered;
      std::call_once(registered, [] { std::atexit(&closeIdle); });
      return;
    }
  }
  X11ErrorHandler::closeDisplay(display);
}

}  // namespace ui::x11
