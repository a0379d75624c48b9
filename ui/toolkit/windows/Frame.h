#pragma once
// A window with a title bar and the window manager's usual buttons, resizable; see Window.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/windows/Window.h"

namespace ui {

class Frame : public Window {
 public:
  Frame() : Window(WINDOW_KIND_FRAME, NativeWindow::Owner{}) {}
  explicit Frame(NativePanel* owner) : Window(WINDOW_KIND_FRAME, NativeWindow::Owner{owner, nullptr}) {}
  explicit Frame(Window* owner)
      : Window(WINDOW_KIND_FRAME, NativeWindow::Owner{nullptr, owner ? owner->getNativeWindow() : nullptr}) {}
};

}  // namespace ui
