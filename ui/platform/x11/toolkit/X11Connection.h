#pragma once
// The user-interface thread's connection to the X server, through which every panel view
// (and a tool's own windows) receives its events. It is a RunLoop event source, so the
// standalone poll loop and a host's run loop (through a RunLoop::Driver) serve it alike.
// The first holder opens it and the last one to let go closes it.
//
// A batch of events is read whole before anyone draws: each window hears its events in
// order, then finishEvents() once, where it does what may be coalesced (one draw for any
// number of exposes).
//
// Thread contract: user-interface thread only (the thread RunLoop::getCurrent() answers
// on); the Display* is never used on another thread. OpenGL contexts open connections of
// their own. Nothing here blocks except the round trips of the Xlib calls made.

#include <X11/Xlib.h>

#include <map>
#include <vector>

#include "ui/core/RunLoop.h"
#include "util/Ref.h"
#include "util/RefCount.h"

namespace ui::x11 {

class X11Connection : public RunLoop::EventSource, public util::RefCount {
 public:
  // Whoever owns a window that receives events through the connection.
  class WindowHandler {
   public:
    virtual void handleEvent(XEvent& event) = 0;
    // After a batch in which the window had at least one event.
    virtual void finishEvents() = 0;

   protected:
    ~WindowHandler() = default;
  };

  // Whoever keeps state on the server that lives as long as the connection (the clipboard).
  class CloseListener {
   public:
    // Just before the display closes; it is still open.
    virtual void connectionClosing() = 0;

   protected:
    ~CloseListener() = default;
  };

  // The connection, opened on first use (auto-repeat made detectable, so a held key sends
  // presses only) and added to the run loop. Null (logged) off the user-interface thread or
  // without an X server.
  static util::Ref<X11Connection> acquire();

  Display* getDisplay() const { return display_; }
  // Events for `window` go to `handler` until removeWindow().
  void addWindow(::Window window, WindowHandler* handler);
  void removeWindow(::Window window);
  // Each listener is told once, when the last holder lets go; it is not a holder itself.
  void addCloseListener(CloseListener* listener);
  void removeCloseListener(CloseListener* listener);

  void dispatchEvents() override;
  int getFileDescriptor() const override { return ConnectionNumber(display_); }

 private:
  explicit X11Connection(Display* display);
  // Tells the close listeners, leaves the run loop and closes the display.
  ~X11Connection() override;

  Display* display_;
  std::map<::Window, WindowHandler*> handlers_;
  std::vector<CloseListener*> closeListeners_;
};

}  // namespace ui::x11
