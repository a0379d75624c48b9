/*
 * Keeps one reference-counted X connection for the user-interface thread. acquire() opens it on
 * first use and registers it with the run loop. A raw pointer remembers it for later callers
 * without holding it. Windows register handlers by window id. dispatchEvents() drains the queue,
 * giving each event to its window's handler, then calls finishEvents() once per window that had
 * events. When the last holder lets go, the destructor tells close listeners, leaves the run loop,
 * clears the shared pointer and closes the display, in that order.
 */
#include "ui/platform/x11/toolkit/X11Connection.h"

#include <X11/XKBlib.h>

#include <algorithm>
#include <vector>

#include "ui/platform/x11/graphics/X11ErrorHandler.h"
#include "util/Log.h"

namespace ui::x11 {

namespace {

// Not a holder: the connection clears it as it closes.
X11Connection* sharedConnection = nullptr;

}  // namespace

util::Ref<X11Connection> X11Connection::acquire() {
  RunLoop* runLoop = RunLoop::getCurrent();
  if (runLoop == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11Connection: not on the user-interface thread.");
    return nullptr;
  }
  if (sharedConnection != nullptr) {
    // Later callers on this thread share the one open connection.
    return util::Ref<X11Connection>(sharedConnection);
  }
  Display* display = X11ErrorHandler::openDisplay();
  if (display == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11Connection: cannot open the X display.");
    return nullptr;
  }
  auto connection = util::Ref<X11Connection>::adopt(new X11Connection(display));
  sharedConnection = connection.get();
  // From here the run loop watches the connection's descriptor and calls dispatchEvents().
  runLoop->addEventSource(sharedConnection);
  return connection;
}

X11Connection::X11Connection(Display* display) : display_(display) {
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
}

X11Connection::~X11Connection() {
  // A listener may remove itself while it is told.
  std::vector<CloseListener*> const listeners = closeListeners_;
  for (CloseListener* listener : listeners) {
    listener->connectionClosing();
  }
  if (RunLoop* runLoop = RunLoop::getCurrent()) {
    runLoop->removeEventSource(this);
  }
  // Cleared before the display closes, so a later acquire() opens a fresh connection.
  sharedConnection = nullptr;
  X11ErrorHandler::closeDisplay(display_);
}

void X11Connection::addWindow(::Window window, WindowHandler* handler) {
  handlers_[window] = handler;
}

void X11Connection::removeWindow(::Window window) {
  handlers_.erase(window);
}

void X11Connection::addCloseListener(CloseListener* listener) {
  // A listener added twice is kept once, so it is told only once.
  if (std::find(closeListeners_.begin(), closeListeners_.end(), listener) == closeListeners_.end()) {
    closeListeners_.push_back(listener);
  }
}

void X11Connection::removeCloseListener(CloseListener* listener) {
  closeListeners_.erase(std::remove(closeListeners_.begin(), closeListeners_.end(), listener),
                        closeListeners_.end());
}

void X11Connection::dispatchEvents() {
  // A handler may let go of the connection; it stays open until the batch is done.
  util::Ref<X11Connection> const self(this);
  std::vector<::Window> windowsWithEvents;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    auto const found = handlers_.find(event.xany.window);
    // Events for windows with no handler are read and dropped.
    if (found == handlers_.end()) {
      continue;
    }
    // Each window is recorded once, in the order of its first event, and gets finishEvents() in
    // that order.
    if (std::find(windowsWithEvents.begin(), windowsWithEvents.end(), event.xany.window) ==
        windowsWithEvents.end()) {
      windowsWithEvents.push_back(event.xany.window);
    }
    found->second->handleEvent(event);
  }
  for (::Window window : windowsWithEvents) {
    // Looked up again because a handler may have removed its window during the batch; a removed
    // window gets no finishEvents().
    auto const found = handlers_.find(window);
    if (found != handlers_.end()) {
      found->second->finishEvents();
    }
  }
}

}  // namespace ui::x11
