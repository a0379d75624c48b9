#include "ui/toolkit/windows/Dialog.h"

#include "ui/core/RunLoop.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace ui {

Dialog::Dialog(NativePanel* owner, char const* title, bool modal)
    : Dialog(NativeWindow::Owner{owner, nullptr}, title, modal) {}

Dialog::Dialog(Window* owner, char const* title, bool modal)
    : Dialog(NativeWindow::Owner{nullptr, owner ? owner->getNativeWindow() : nullptr}, title, modal) {}

Dialog::Dialog(NativeWindow::Owner const& owner, char const* title, bool modal)
    : Window(WINDOW_KIND_DIALOG, owner), modal_(modal) {
  // Painted when the platform asks, so that it paints in a modal run too.
  if (Global* global = getPanel() ? getPanel()->getGlobal() : nullptr) {
    global->getRepaintManager()->setAsyncPaintingEnabled(false);
  }
  setTitle(title);
  addWindowListener(this);
}

void Dialog::dispose() {
  stopModal();
  Window::dispose();
}

void Dialog::hide() {
  stopModal();
  Window::hide();
}

void Dialog::show() {
  NativeWindow* nativeWindow = getNativeWindow();
  RunLoop* loop = RunLoop::getCurrent();
  if (!modal_ || nativeWindow == nullptr || loop == nullptr) {
    Window::show();
    return;
  }
  if (!notRunning_) {
    toFront();
    return;
  }
  // A listener may drop the last reference while the run is in progress.
  util::Ref<Dialog> const self(this);
  notRunning_ = false;
  nativeWindow->setModal(true);
  nativeWindow->show();
  loop->runModal(notRunning_);
  // Disposed meanwhile: the native window is gone.
  if (NativeWindow* stillThere = getNativeWindow()) {
    stillThere->setModal(false);
  }
}

void Dialog::windowClosing(WindowEvent&) {
  stopModal();
}

}  // namespace ui
