/*
 * Implements NativeWindow as a top-level X window on the shared connection. create() makes the
 * window, registers it for events and sets the close protocol, window type, owner hint, frame and
 * title before the first flush. The window caches its client size, whether it is mapped,
 * iconified, above, modal or active. State changes are written as properties while the window is
 * unmapped, and sent to the window manager as client messages once it is mapped. The connection
 * feeds handleEvent(). Size changes refit the attached panel's view, focus and WM_STATE changes
 * reach the delegate, and a manager close request goes to the delegate.
 */
#include "ui/platform/x11/toolkit/X11NativeWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/core/Event.h"
#include "ui/platform/x11/toolkit/X11PanelView.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/PanelView.h"
#include "util/Log.h"

namespace ui {

std::unique_ptr<NativeWindow> NativeWindow::create(WindowKind kind, Owner const& owner, Delegate& delegate) {
  // Null when no X connection can be had.
  return x11::X11NativeWindow::create(kind, owner, delegate);
}

namespace x11 {

namespace {

// _NET_WM_STATE client message actions.
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
// _MOTIF_WM_HINTS: the decorations field is valid, and it asks for none.
constexpr unsigned long kMotifHintsDecorations = 2;
// WM_STATE values.
constexpr long kNormalState = 1;
constexpr long kIconicState = 3;

}  // namespace

std::unique_ptr<X11NativeWindow> X11NativeWindow::create(WindowKind kind, Owner const& owner,
                                                         Delegate& delegate) {
  util::Ref<X11Connection> connection = X11Connection::acquire();
  if (connection == nullptr) {
    return nullptr;
  }
  // The window holds a reference to the connection, so the connection stays open while any window
  // exists.
  std::unique_ptr<X11NativeWindow> result(new X11NativeWindow(connection, kind, delegate));
  Display* display = connection->getDisplay();
  XSetWindowAttributes attributes = {};
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  // Only structure, focus and property events are asked for on this window.
  attributes.event_mask = StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
  result->window_ = XCreateWindow(display, DefaultRootWindow(display), 50, 50, 100, 100, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  // Registered before anything is mapped, so the first ConfigureNotify and WM_STATE changes reach
  // handleEvent().
  connection->addWindow(result->window_, result.get());
  Atom deleteWindow = result->atom("WM_DELETE_WINDOW");
  // With WM_DELETE_WINDOW, a manager's close arrives as a ClientMessage instead of a closed
  // connection.
  XSetWMProtocols(display, result->window_, &deleteWindow, 1);
  result->setWindowType();
  if (::Window const ownerWindow = result->findOwnerWindow(owner); ownerWindow != None) {
    // Marks the window transient for its owner's top-level window.
    XSetTransientForHint(display, result->window_, ownerWindow);
  }
  // Before the manager frames the window, the insets read as zero, so the client area starts at
  // 100 by 100.
  result->setFrame(Rectangle(50, 50, 100, 100));
  result->setTitle("");
  XFlush(display);
  return result;
}

X11NativeWindow::X11NativeWindow(util::Ref<X11Connection> connection, WindowKind kind, Delegate& delegate)
    : connection_(std::move(connection)), delegate_(delegate), kind_(kind) {}

X11NativeWindow::~X11NativeWindow() {
  // Detaches the panel's view first, then unregisters the window so no event reaches a destroyed
  // handler.
  setPanel(nullptr);
  Display* display = connection_->getDisplay();
  connection_->removeWindow(window_);
  XDestroyWindow(display, window_);
  XFlush(display);
}

Atom X11NativeWindow::atom(char const* name) const {
  return XInternAtom(connection_->getDisplay(), name, False);
}

void X11NativeWindow::setWindowType() {
  Display* display = connection_->getDisplay();
  // Plain windows ask for no decorations and set no window type.
  if (kind_ == WINDOW_KIND_WINDOW) {
    unsigned long const hints[5] = {kMotifHintsDecorations, 0, 0, 0, 0};
    Atom const motifHints = atom("_MOTIF_WM_HINTS");
    XChangeProperty(display, window_, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char const*>(hints), 5);
    return;
  }
  // Any kind other than dialog is typed as normal.
  Atom const type =
      atom(kind_ == WINDOW_KIND_DIALOG ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
  XChangeProperty(display, window_, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(&type), 1);
}

::Window X11NativeWindow::findOwnerWindow(Owner const& owner) const {
  if (owner.window != nullptr) {
    // An explicit owner window takes precedence over an owner panel.
    return static_cast<::Window>(owner.window->getHandle());
  }
  auto const* view =
      owner.panel ? dynamic_cast<X11PanelView const*>(owner.panel->getNativePeer().view) : nullptr;
  if (view == nullptr || view->getWindow() == None) {
    return None;
  }
  // The view sits somewhere inside a host's window: its top-level is the root's child.
  Display* display = connection_->getDisplay();
  ::Window current = view->getWindow();
  for (;;) {
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, current, &root, &parent, &children, &count) == 0) {
      return None;
    }
    if (children != nullptr) {
      XFree(children);
    }
    // Stops at the root's child, the top-level window; only the root itself has no parent.
    if (parent == root || parent == None) {
      return current;
    }
    current = parent;
  }
}

bool X11NativeWindow::setPanel(NativePanel* panel) {
  // Any previous panel is detached first, even when the same panel is set again.
  if (panel_) {
    if (PanelView* view = panel_->getNativePeer().view) {
      view->detach();
    }
    panel_ = nullptr;
  }
  if (panel == nullptr) {
    return true;
  }
  PanelView* view = panel->getNativePeer().view;
  if (view == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11NativeWindow::setPanel: the panel has no view.");
    return false;
  }
  // Sized before attaching, so the view starts at the window's client size.
  panel_.reset(panel);
  fitPanel();
  return view->attachTo(window_);
}

void X11NativeWindow::fitPanel() {
  if (PanelView* view = panel_ ? panel_->getNativePeer().view : nullptr) {
    double const backingScale = view->getBackingScale();
    // width_ and height_ are device pixels. Example: 800 pixels at backing scale 2 gives a
    // 400-unit view.
    view->setFrame(Rectangle(0.0, 0.0, width_ / backingScale, height_ / backingScale));
  }
}

Rectangle X11NativeWindow::getFrame() const {
  Display* display = connection_->getDisplay();
  int x = 0;
  int y = 0;
  ::Window child = None;
  // Root coordinates of the client area's origin.
  XTranslateCoordinates(display, window_, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  Insets const insets = getInsets();
  // Example: client at (100, 80) with left inset 4 and top inset 20 gives a frame at (96, 60), 8
  // wider and 24 taller than the client.
  return Rectangle(x - insets.left, y - insets.top, width_ + insets.left + insets.right,
                   height_ + insets.top + insets.bottom);
}

void X11NativeWindow::setFrame(Rectangle const& frame) {
  Insets const insets = getInsets();
  // X rejects zero-size windows, so each side is at least 1. Example: a 400 by 300 frame with
  // insets 4, 4, 20, 4 gives a 392 by 276 client placed at x + 4, y + 20.
  width_ = std::max(frame.getWidth() - insets.left - insets.right, 1);
  height_ = std::max(frame.getHeight() - insets.top - insets.bottom, 1);
  int const x = frame.getX() + insets.left;
  int const y = frame.getY() + insets.top;
  Display* display = connection_->getDisplay();
  XSizeHints hints = {};
  // Placed by the program: a window manager keeps the position instead of choosing one.
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = width_;
  hints.height = height_;
  if (kind_ == WINDOW_KIND_DIALOG) {
    // Equal minimum and maximum sizes keep a dialog from being resized.
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = hints.max_width = width_;
    hints.min_height = hints.max_height = height_;
  }
  XSetWMNormalHints(display, window_, &hints);
  XMoveResizeWindow(display, window_, x, y, static_cast<unsigned int>(width_),
                    static_cast<unsigned int>(height_));
  XFlush(display);
  // The panel is refit at once, without waiting for the ConfigureNotify.
  fitPanel();
}

Insets X11NativeWindow::getInsets() const {
  Display* display = connection_->getDisplay();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Insets insets(0, 0, 0, 0);
  // _NET_FRAME_EXTENTS is set by the window manager once it frames the window; when it is missing
  // or malformed, the insets stay zero.
  if (XGetWindowProperty(display, window_, atom("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (format == 32 && count == 4) {
      // Left, right, top, bottom; 32-bit items arrive as longs.
      auto const* extents = reinterpret_cast<long const*>(data);
      insets = Insets(static_cast<int>(extents[2]), static_cast<int>(extents[0]),
                      static_cast<int>(extents[3]), static_cast<int>(extents[1]));
    }
    XFree(data);
  }
  return insets;
}

void X11NativeWindow::setTitle(char const* title) {
  Display* display = connection_->getDisplay();
  XStoreName(display, window_, title);
  // The title goes both to WM_NAME and to UTF-8 _NET_WM_NAME; its length comes from strlen, so it
  // must not be null.
  XChangeProperty(display, window_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(title), static_cast<int>(std::strlen(title)));
  XFlush(display);
}

void X11NativeWindow::show() {
  Display* display = connection_->getDisplay();
  if (!mapped_) {
    // A window manager drops the states of a withdrawn window.
    writeStates();
  }
  // Maps and raises, then asks the manager through _NET_ACTIVE_WINDOW to activate the window.
  XMapRaised(display, window_);
  mapped_ = true;
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  // From an application, with no time stamp.
  event.xclient.data.l[0] = 1;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
}

void X11NativeWindow::hide() {
  Display* display = connection_->getDisplay();
  XWithdrawWindow(display, window_, DefaultScreen(display));
  XFlush(display);
  // A withdrawn window is neither mapped nor iconified, so isVisible() stays false until show().
  mapped_ = false;
  iconic_ = false;
}

void X11NativeWindow::toBack() {
  XLowerWindow(connection_->getDisplay(), window_);
  XFlush(connection_->getDisplay());
}

void X11NativeWindow::toFront() {
  XRaiseWindow(connection_->getDisplay(), window_);
  XFlush(connection_->getDisplay());
}

bool X11NativeWindow::isVisible() const {
  // An iconified window counts as hidden even though it is mapped.
  return mapped_ && !iconic_;
}

bool X11NativeWindow::isFocused() const {
  Display* display = connection_->getDisplay();
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  // The focus may sit on the panel's view or deeper: climb to the root.
  while (focus != None && focus != PointerRoot) {
    if (focus == window_) {
      return true;
    }
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0) {
      return false;
    }
    if (children != nullptr) {
      XFree(children);
    }
    // Climbing stops at the root's child. PointerRoot focus is reported as not focused.
    focus = parent == root ? None : parent;
  }
  return false;
}

void X11NativeWindow::setAbove(bool above) {
  // Only real changes are sent; the cached flag is also what writeStates() replays on the next
  // show().
  if (above != above_) {
    above_ = above;
    changeState("_NET_WM_STATE_ABOVE", above);
  }
}

void X11NativeWindow::setModal(bool modal) {
  if (modal != modal_) {
    modal_ = modal;
    changeState("_NET_WM_STATE_MODAL", modal);
  }
}

void X11NativeWindow::writeStates() {
  // Rebuilds the whole _NET_WM_STATE from the cached flags; with neither flag set, it writes an
  // empty list.
  std::vector<Atom> states;
  if (above_) {
    states.push_back(atom("_NET_WM_STATE_ABOVE"));
  }
  if (modal_) {
    states.push_back(atom("_NET_WM_STATE_MODAL"));
  }
  XChangeProperty(connection_->getDisplay(), window_, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(states.data()), static_cast<int>(states.size()));
}

void X11NativeWindow::changeState(char const* stateName, bool set) {
  Display* display = connection_->getDisplay();
  // Unmapped: the property is edited directly, for the manager to read on map. Mapped: the manager
  // owns the property, so a client message asks it to change.
  if (!mapped_) {
    writeStates();
    XFlush(display);
    return;
  }
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = atom("_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = set ? kStateAdd : kStateRemove;
  event.xclient.data.l[1] = static_cast<long>(atom(stateName));
  // From an application.
  event.xclient.data.l[3] = 1;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
}

void X11NativeWindow::handleEvent(XEvent& event) {
  switch (event.type) {
    case ConfigureNotify:
      // Only size changes matter; position changes from the manager are not stored.
      if (event.xconfigure.width != width_ || event.xconfigure.height != height_) {
        width_ = event.xconfigure.width;
        height_ = event.xconfigure.height;
        fitPanel();
      }
      break;
    case FocusIn:
    case FocusOut:
      handleFocus(event.xfocus);
      break;
    case PropertyNotify:
      // The window manager writes WM_STATE when it maps or iconifies the window.
      if (event.xproperty.atom == atom("WM_STATE")) {
        handleWmState();
      }
      break;
    case ClientMessage:
      if (event.xclient.message_type == atom("WM_PROTOCOLS") &&
          static_cast<Atom>(event.xclient.data.l[0]) == atom("WM_DELETE_WINDOW")) {
        // The delegate decides; the window is not hidden or destroyed here.
        delegate_.nativeWindowCloseRequested();
      }
      break;
    default:
      break;
  }
}

void X11NativeWindow::handleFocus(XFocusChangeEvent const& event) {
  // Moves inside the window and the pointer's own focus tracking change nothing.
  if (event.detail == NotifyInferior || event.detail == NotifyPointer || event.mode == NotifyGrab ||
      event.mode == NotifyUngrab) {
    return;
  }
  bool const active = event.type == FocusIn;
  // Repeated FocusIn or FocusOut events are filtered, so the delegate hears each change once.
  if (active != active_) {
    active_ = active;
    delegate_.nativeWindowChanged(active ? WINDOW_EVENT_TYPE_ACTIVATED : WINDOW_EVENT_TYPE_DEACTIVATED);
  }
}

void X11NativeWindow::handleWmState() {
  Atom const wmState = atom("WM_STATE");
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long state = kNormalState;
  // Reads up to two items, only of type WM_STATE; a missing property leaves the state as it was.
  if (XGetWindowProperty(connection_->getDisplay(), window_, wmState, 0, 2, False, wmState, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return;
  }
  if (format == 32 && count >= 1) {
    state = reinterpret_cast<long const*>(data)[0];
  }
  XFree(data);
  bool const iconic = state == kIconicState;
  // Any value other than normal or iconic, such as withdrawn, leaves iconic_ unchanged. Example: 3
  // while not iconic reports ICONIFIED; 1 afterwards reports DEICONIFIED.
  if (iconic != iconic_ && (state == kIconicState || state == kNormalState)) {
    iconic_ = iconic;
    delegate_.nativeWindowChanged(iconic ? WINDOW_EVENT_TYPE_ICONIFIED : WINDOW_EVENT_TYPE_DEICONIFIED);
  }
}

}  // namespace x11

}  // namespace ui
