#pragma once
// A toolkit window on X11: a top-level window announced to the window manager by its type
// (_NET_WM_WINDOW_TYPE_NORMAL for frames, _DIALOG for dialogs, no decorations through
// _MOTIF_WM_HINTS for plain windows), its owner (WM_TRANSIENT_FOR), its states
// (_NET_WM_STATE_ABOVE, _MODAL) and WM_DELETE_WINDOW. The panel's view is a child window
// kept at the window's size.
//
// Focus changes, WM_STATE changes and the close request reach the delegate. States are
// written to the window before it is mapped and asked of the window manager afterwards, as
// EWMH wants.
//
// Known limits: without a window manager (Xvfb) nothing decorates, activates or stacks the
// window, the insets are 0 and state requests for a mapped window go unanswered. A dialog
// has a fixed size (minimum = maximum), which follows setFrame.
//
// Thread contract: user-interface thread only (it lives on the shared X11Connection).

#include <X11/Xlib.h>

#include "ui/platform/x11/toolkit/X11Connection.h"
#include "ui/toolkit/windows/NativeWindow.h"
#include "util/Ref.h"

namespace ui::x11 {

class X11NativeWindow : public NativeWindow, private X11Connection::WindowHandler {
 public:
  // Null (logged) without an X server.
  static std::unique_ptr<X11NativeWindow> create(WindowKind kind, Owner const& owner, Delegate& delegate);
  // Detaches the panel's view, then destroys the window.
  ~X11NativeWindow() override;

  bool setPanel(NativePanel* panel) override;
  Rectangle getFrame() const override;
  void setFrame(Rectangle const& frame) override;
  Insets getInsets() const override;
  void setTitle(char const* title) override;
  void show() override;
  void hide() override;
  void toBack() override;
  void toFront() override;
  bool isVisible() const override;
  bool isFocused() const override;
  void setAbove(bool above) override;
  void setModal(bool modal) override;
  std::uintptr_t getHandle() const override { return window_; }

 private:
  X11NativeWindow(util::Ref<X11Connection> connection, WindowKind kind, Delegate& delegate);

  void handleEvent(XEvent& event) override;
  void finishEvents() override {}

  Atom atom(char const* name) const;
  void setWindowType();
  // The top-level window that holds `owner`'s view or is `owner`'s window; None when none.
  ::Window findOwnerWindow(Owner const& owner) const;
  // The whole _NET_WM_STATE list, for a window that is not mapped.
  void writeStates();
  // One state, by property while unmapped, else by request to the window manager.
  void changeState(char const* stateName, bool set);
  // The panel's view fills the content area.
  void fitPanel();
  void handleFocus(XFocusChangeEvent const& event);
  void handleWmState();

  util::Ref<X11Connection> connection_;
  Delegate& delegate_;
  WindowKind kind_;
  ::Window window_ = None;
  util::Ref<NativePanel> panel_;
  int width_ = 100;
  int height_ = 100;
  bool mapped_ = false;
  bool above_ = false;
  bool modal_ = false;
  bool active_ = false;
  bool iconic_ = false;
};

}  // namespace ui::x11
