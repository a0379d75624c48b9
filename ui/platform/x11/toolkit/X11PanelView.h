#pragma once
// A native panel's view on X11: a child window of the host's (or a tool's) window with its
// own GLX context, receiving its events through the shared X11Connection and turning them
// into the panel's dispatcher calls. The window's size in pixels is the frame in view points
// times the backing scale.
//
// Known limits: the view never takes the X input focus (a host forwards keys to its
// editor); keys reach it while the focus is on an ancestor and the pointer is over it.
// Enter, leave and focus events are not dispatched.
//
// Thread contract: user-interface thread, as PanelView (whose draw lock and context a
// display thread may use).

#include <X11/Xlib.h>

#include "ui/platform/x11/toolkit/X11ClickCounter.h"
#include "ui/platform/x11/toolkit/X11Connection.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/PanelView.h"

namespace ui::x11 {

class X11PanelView : public PanelView, private X11Connection::WindowHandler {
 public:
  X11PanelView();
  ~X11PanelView() override;

  // `parent` is the X window id. Creates a child window (at least 1 x 1) with the GLX
  // configuration that best matches the parent's depth, announces it for XEmbed, maps it,
  // waits for the server, then creates the context.
  bool attachTo(std::uintptr_t parent) override;
  void detach() override;

  std::optional<Point> convertFromScreen(Point const& screenPoint) const override;
  std::optional<Point> convertToScreen(Point const& viewPoint) const override;

  // None while not attached.
  ::Window getWindow() const { return window_; }

 protected:
  std::unique_ptr<GlContext> createPlatformContext() override;
  bool isAttached() const override { return window_ != None; }
  void applyFrame(Rectangle const& frame) override;
  void requestRedraw() override;

 private:
  void handleEvent(XEvent& event) override;
  void finishEvents() override;

  // The window's geometry in pixels for the current frame: the backing frame, at least 1 x 1.
  Rectangle getWindowGeometry() const;
  // The panel and its Global, held for one dispatch, since listeners may take the panel off
  // screen; no Global when there is nothing to dispatch to.
  struct DispatchTarget {
    util::Ref<NativePanel> panel;
    util::Ref<Global> global;
  };
  DispatchTarget getDispatchTarget() const;
  // Window pixels to panel units.
  Point toPanelPoint(int x, int y) const;
  void dispatchButton(XButtonEvent const& event, bool pressed);
  void dispatchMotion(XMotionEvent const& event);
  void dispatchKey(XKeyEvent& event, bool pressed);

  util::Ref<X11Connection> connection_;
  ::Window window_ = None;
  ::Window root_ = None;
  Colormap colormap_ = None;
  int fbConfigId_ = 0;
  X11ClickCounter clickCounter_;
  bool exposed_ = false;
};

}  // namespace ui::x11
