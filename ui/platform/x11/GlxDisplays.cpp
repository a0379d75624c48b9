#include "ui/platform/x11/GlxDisplays.h"

#include <mutex>

#include "ui/platform/x11/X11ErrorHandler.h"
#include "util/Log.h"

namespace ui::x11 {

namespace {

struct Idle {
  std::mutex lock;
  Display* display = nullptr;
};

// Never destroyed, so the idle connection stays reachable to the end.
Idle& idle() {
  static Idle* const kept = new Idle();
  return *kept;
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
      return;
    }
  }
  X11ErrorHandler::closeDisplay(display);
}

}  // namespace ui::x11
