/*
 * Wraps a native window around one NativePanel that holds the root pane and routes the Container
 * interface: add, remove and the pane accessors go to the panel's content pane and root pane, and
 * geometry goes to the native window. Each call is a no-op or a zero answer when its target is
 * missing. The panel is the window's only direct child and is added with Container::add, past the
 * window's own forwarding overrides. The window is the native window's delegate: close requests
 * and changes come back through it as window events, with a reference to itself held while
 * listeners run.
 */
#include "ui/toolkit/windows/Window.h"

#include "ui/toolkit/events/WindowEvent.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/RootPane.h"

namespace ui {

namespace {

// The floating level of each kind when kept on top.
int onTopLevel(WindowKind kind) {
  // Used only when the window is kept on top; level 0 means normal.
  return kind == WINDOW_KIND_DIALOG ? 8 : 3;
}

}  // namespace

Window::Window() : Window(WINDOW_KIND_WINDOW, NativeWindow::Owner{}) {}

Window::Window(NativePanel* owner) : Window(WINDOW_KIND_WINDOW, NativeWindow::Owner{owner, nullptr}) {}

Window::Window(Window* owner)
    : Window(WINDOW_KIND_WINDOW, NativeWindow::Owner{nullptr, owner ? owner->getNativeWindow() : nullptr}) {}

Window::Window(WindowKind kind, NativeWindow::Owner const& owner) : kind_(kind) {
  // The panel exists even without a native window, so the content can be built offline.
  panel_ = NativePanel::create();
  if (panel_) {
    // Past the forwarding add: the panel is the window's own child.
    Container::add(panel_.get(), 0, nullptr);
  }
  // The native window gets this window as its delegate and is given the panel only when both
  // exist; without a native window, the panel stays as the window's child.
  nativeWindow_ = NativeWindow::create(kind, owner, *this);
  if (nativeWindow_ && panel_) {
    nativeWindow_->setPanel(panel_.get());
  }
}

Window::~Window() {
  releaseNativeWindow();
}

void Window::releaseNativeWindow() {
  // The panel is detached and disposed while the native window still exists; only then is the
  // native window destroyed.
  releasePanel();
  nativeWindow_.reset();
}

void Window::replacePanel(NativePanel* panel) {
  // The new panel is retained before the old one is released, so it stays alive even if the old
  // panel held its last reference.
  util::Ref<NativePanel> const fresh(panel);
  releasePanel();
  panel_ = fresh;
  if (panel_) {
    Container::add(panel_.get(), 0, nullptr);
    if (nativeWindow_) {
      nativeWindow_->setPanel(panel_.get());
    }
  }
}

void Window::releasePanel() {
  // panel_ is emptied first, so the pane getters answer null while the panel is taken out and
  // disposed; the native window drops its pointer before dispose().
  util::Ref<NativePanel> const panel = std::move(panel_);
  if (nativeWindow_) {
    nativeWindow_->setPanel(nullptr);
  }
  if (panel) {
    // The panel is the only child; Window::remove would reach into the content pane.
    Container::remove(0u);
    panel->dispose();
  }
}

void Window::add(Component* component, unsigned int index, void const* constraints) {
  // Without a panel or content pane, the component is dropped silently.
  if (Container* content = getContentPane()) {
    content->add(component, index, constraints);
  }
}

void Window::add(Component* component, void const* constraints) {
  if (Container* content = getContentPane()) {
    content->add(component, constraints);
  }
}

void Window::remove(unsigned int index) {
  if (Container* content = getContentPane()) {
    content->remove(index);
  }
}

void Window::removeAll() {
  if (Container* content = getContentPane()) {
    content->removeAll();
  }
}

void Window::setLayout(LayoutManager* layout) {
  if (panel_) {
    panel_->setLayout(layout);
  }
}

Rectangle Window::getBounds() const {
  return nativeWindow_ ? nativeWindow_->getFrame() : Rectangle();
}

void Window::setBounds(Rectangle const& r) {
  if (nativeWindow_) {
    nativeWindow_->setFrame(r);
  }
}

Insets Window::getInsets() const {
  return nativeWindow_ ? nativeWindow_->getInsets() : Insets(0, 0, 0, 0);
}

void Window::dispose() {
  if (!nativeWindow_) {
    return;
  }
  // A listener may drop the last reference.
  util::Ref<Window> const self(this);
  releaseNativeWindow();
  fireWindowEvent(WINDOW_EVENT_TYPE_CLOSED);
}

void Window::hide() {
  if (nativeWindow_) {
    nativeWindow_->hide();
  }
}

void Window::show() {
  if (!nativeWindow_) {
    return;
  }
  nativeWindow_->show();
  // windowOpened fires only on the first show that reaches a native window; calls without one
  // leave the flag set.
  if (firstShow_) {
    firstShow_ = false;
    fireWindowEvent(WINDOW_EVENT_TYPE_OPENED);
  }
}

Container* Window::getContentPane() const {
  return panel_ ? panel_->getContentPane() : nullptr;
}

Component* Window::getGlassPane() const {
  return panel_ ? panel_->getGlassPane() : nullptr;
}

LayeredPane* Window::getLayeredPane() const {
  return panel_ ? panel_->getLayeredPane() : nullptr;
}

RootPane* Window::getRootPane() const {
  return panel_ ? panel_->getRootPane() : nullptr;
}

void Window::setContentPane(Container* contentPane) {
  if (panel_) {
    panel_->setContentPane(contentPane);
  }
}

void Window::setGlassPane(Component* glassPane) {
  if (panel_) {
    panel_->setGlassPane(glassPane);
  }
}

void Window::setLayeredPane(LayeredPane* layeredPane) {
  if (panel_) {
    panel_->setLayeredPane(layeredPane);
  }
}

void Window::setTitle(char const* title) {
  title_ = title != nullptr ? title : "";
  if (nativeWindow_) {
    nativeWindow_->setTitle(title_.c_str());
  }
}

bool Window::isFocused() const {
  return nativeWindow_ && nativeWindow_->isFocused();
}

bool Window::isShowing() const {
  return nativeWindow_ && nativeWindow_->isVisible();
}

void Window::setAlwaysOnTop(bool alwaysOnTop) {
  if (!nativeWindow_) {
    return;
  }
  // Example: a dialog kept on top gets level 8 and a frame gets 3; turning it off sets 0. Without
  // a native window, the level is left as it was.
  level_ = alwaysOnTop ? onTopLevel(kind_) : 0;
  nativeWindow_->setAbove(alwaysOnTop);
}

void Window::pack() {
  if (!panel_) {
    return;
  }
  Insets const insets = getInsets();
  Dimension const preferred = panel_->getPreferredSize();
  // Example: insets of 20 at the top and 1 on each other side, with a preferred size of 300 by
  // 200, give setSize(302, 221).
  setSize(insets.left + insets.right + preferred.getWidth(),
          insets.top + insets.bottom + preferred.getHeight());
}

void Window::toBack() {
  if (nativeWindow_) {
    nativeWindow_->toBack();
  }
}

void Window::toFront() {
  if (nativeWindow_) {
    nativeWindow_->toFront();
  }
}

void Window::fireWindowEvent(unsigned int id) {
  // The event holds the window for the delivery.
  WindowEvent event(this, id);
  windowListeners_.notify([&](WindowListener* listener) {
    switch (id) {
      case WINDOW_EVENT_TYPE_ACTIVATED:
        listener->windowActivated(event);
        break;
      case WINDOW_EVENT_TYPE_CLOSED:
        listener->windowClosed(event);
        break;
      case WINDOW_EVENT_TYPE_CLOSING:
        listener->windowClosing(event);
        break;
      case WINDOW_EVENT_TYPE_DEACTIVATED:
        listener->windowDeactivated(event);
        break;
      case WINDOW_EVENT_TYPE_DEICONIFIED:
        listener->windowDeiconified(event);
        break;
      case WINDOW_EVENT_TYPE_ICONIFIED:
        listener->windowIconified(event);
        break;
      // Any id not listed above, including the opened event, goes to windowOpened.
      default:
        listener->windowOpened(event);
        break;
    }
  });
}

void Window::nativeWindowChanged(unsigned int windowEventId) {
  fireWindowEvent(windowEventId);
}

void Window::nativeWindowCloseRequested() {
  // Listeners may drop the last reference; this keeps the window alive through both events and the
  // hide.
  util::Ref<Window> const self(this);
  fireWindowEvent(WINDOW_EVENT_TYPE_CLOSING);
  // A listener that disposed the window has reported windowClosed already.
  if (!nativeWindow_) {
    return;
  }
  hide();
  fireWindowEvent(WINDOW_EVENT_TYPE_CLOSED);
}

}  // namespace ui
