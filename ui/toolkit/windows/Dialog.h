#pragma once
// A window with a title bar, modal by default: show() on a modal dialog runs the run
// loop's modal run (RunLoop::runModal) until hide(), dispose() or the window manager's
// close request ends it; the dialog is marked modal for the window manager meanwhile. A
// dialog's panel paints synchronously, when the platform asks it to draw, so it paints
// during a modal run as well.
//
// Known limits: a modal show() reports no windowOpened. A second show() while the modal
// run is in progress only raises the dialog.
//
// Thread contract: user-interface thread only. A modal show() blocks that thread in the
// nested loop, which keeps serving events, redraws and timers for every panel; it returns
// on the same thread.

#include "ui/toolkit/windows/Window.h"

namespace ui {

class Dialog : public Window, public WindowListener {
 public:
  Dialog() : Dialog(static_cast<Window*>(nullptr)) {}
  explicit Dialog(NativePanel* owner, char const* title = nullptr, bool modal = true);
  explicit Dialog(Window* owner, char const* title = nullptr, bool modal = true);

  // Ends a modal run in progress first.
  void dispose() override;
  // Ends a modal run in progress first.
  void hide() override;
  // Modal: blocks until the run ends; otherwise as Window::show().
  void show() override;

  bool isModal() const { return modal_; }
  void setModal(bool modal) { modal_ = modal; }
  // Whether show() is inside its modal run.
  bool isModalRunning() const { return !notRunning_; }

  // Only windowClosing acts: it ends a modal run in progress.
  void windowActivated(WindowEvent&) override {}
  void windowClosed(WindowEvent&) override {}
  void windowClosing(WindowEvent& event) override;
  void windowDeactivated(WindowEvent&) override {}
  void windowDeiconified(WindowEvent&) override {}
  void windowIconified(WindowEvent&) override {}
  void windowOpened(WindowEvent&) override {}

 private:
  Dialog(NativeWindow::Owner const& owner, char const* title, bool modal);

  void stopModal() { notRunning_ = true; }

  bool modal_;
  // False only while the modal run is in progress; the run watches it.
  bool notRunning_ = true;
};

}  // namespace ui
