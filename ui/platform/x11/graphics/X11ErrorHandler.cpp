/*
 * Implements the NativeErrorHandler hooks with one Xlib error handler that logs and swallows
 * errors on connections opened through openDisplay and passes every other error to the handler
 * that was installed before it. The registry is a vector under a function-local mutex; openDisplay
 * adds a connection after XOpenDisplay succeeds, and closeDisplay removes it only after
 * XCloseDisplay returns, so errors raised while closing still count as ours.
 */
#include "ui/platform/x11/graphics/X11ErrorHandler.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "ui/graphics/NativeErrorHandler.h"
#include "util/Log.h"

namespace ui {

void installNativeErrorHandler() {
  x11::X11ErrorHandler::install();
}

void restoreNativeErrorHandler() {
  x11::X11ErrorHandler::restore();
}

namespace x11 {

namespace {

std::mutex& registryLock() {
  static std::mutex lock;
  return lock;
}

// Function-local statics, built on first use, so the registry exists before any static constructor
// can open a connection.
std::vector<Display*>& ownDisplays() {
  static std::vector<Display*> displays;
  return displays;
}

bool installed = false;
// Atomic because handle() reads it on whichever thread Xlib reports an error, while install() and
// restore() write it.
std::atomic<XErrorHandler> previousHandler{nullptr};

}  // namespace

Display* X11ErrorHandler::openDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) {
    std::lock_guard<std::mutex> hold(registryLock());
    ownDisplays().push_back(display);
  }
  return display;
}

void X11ErrorHandler::closeDisplay(Display* display) {
  XCloseDisplay(display);
  std::lock_guard<std::mutex> hold(registryLock());
  std::vector<Display*>& displays = ownDisplays();
  displays.erase(std::remove(displays.begin(), displays.end(), display), displays.end());
}

bool X11ErrorHandler::isOwnDisplay(Display* display) {
  std::lock_guard<std::mutex> hold(registryLock());
  std::vector<Display*> const& displays = ownDisplays();
  return std::find(displays.begin(), displays.end(), display) != displays.end();
}

void X11ErrorHandler::install() {
  // A second install is a no-op, so previousHandler never records our own handler, which would
  // make handle() call itself.
  if (installed) {
    return;
  }
  previousHandler.store(XSetErrorHandler(&X11ErrorHandler::handle));
  installed = true;
}

void X11ErrorHandler::restore() {
  if (!installed) {
    return;
  }
  // XSetErrorHandler returns the handler it replaces, which tells whether ours was still the one
  // installed.
  XErrorHandler const current = XSetErrorHandler(previousHandler.load());
  if (current != &X11ErrorHandler::handle) {
    // Another handler took our place and may chain to ours: both stay.
    XSetErrorHandler(current);
    return;
  }
  installed = false;
}

int X11ErrorHandler::handle(Display* display, XErrorEvent* event) {
  if (isOwnDisplay(display)) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      char text[256] = {};
      XGetErrorText(display, event->error_code, text, sizeof text);
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "X11ErrorHandler: " << text << " (request " << static_cast<int>(event->request_code) << "."
          << static_cast<int>(event->minor_code) << ", resource 0x" << std::hex << event->resourceid
          << "); ignored.";
    }
    // Not passed on, so a handler that exits on errors never sees errors from our connections.
    return 0;
  }
  XErrorHandler const previous = previousHandler.load();
  // With no previous handler recorded, the error is dropped.
  return previous != nullptr ? previous(display, event) : 0;
}

}  // namespace x11

}  // namespace ui
