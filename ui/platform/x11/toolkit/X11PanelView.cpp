/*
 * Gives a native panel an X child window that it draws into with its own GLX context, and turns
 * that window's X events into calls on the panel's dispatcher. attachTo finds a GLX configuration
 * matching the parent's depth, creates and maps a child window with that visual, registers it with
 * the shared X11Connection and then creates the context; detach undoes these steps in reverse. The
 * connection passes each event to handleEvent, and finishEvents runs once per batch. An Expose
 * only sets exposed_, so a whole batch produces one drawRect. Coordinates run from view points to
 * pixels through the backing scale, and from pixels to panel units through both the backing scale
 * and the panel's scale.
 */
#include "ui/platform/x11/toolkit/X11PanelView.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "ui/core/Event.h"
#include "ui/graphics/Context.h"
#include "ui/platform/x11/graphics/GlxContext.h"
#include "ui/platform/x11/graphics/GlxDisplays.h"
#include "ui/platform/x11/graphics/GlxPixelFormat.h"
#include "ui/platform/x11/toolkit/X11Input.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/Log.h"

namespace ui {

util::Ref<PanelView> createPlatformPanelView() {
  return util::Ref<PanelView>::adopt(new x11::X11PanelView());
}

namespace x11 {

namespace {

// The panel's visual on `display` and its configuration, looked up on a connection of the
// contexts' own: the first GLX call on a connection sets up the driver's screen for it, which
// the event connection would otherwise pay at every attach. Visuals and configurations are
// the server's, the same through any connection. An ARGB visual would turn the panel
// translucent under a compositor: the parent's depth is preferred. Null when none fits.
XVisualInfo* findVisual(Display* display, XWindowAttributes const& parent, int& fbConfigId) {
  // The GLX connection is borrowed here and returned at the give below, before any return that
  // follows it.
  Display* glx = GlxDisplays::take();
  if (glx == nullptr) {
    return nullptr;
  }
  VisualID visualId = 0;
  // The callback returns true only when the configuration has both a visual and an ID. visualId
  // and fbConfigId then hold that configuration's values.
  bool const found = findPixelFormat(glx, XScreenNumberOfScreen(parent.screen), Context::PANEL_ATTRIBUTES,
                                     GLX_WINDOW_BIT, parent.depth, [&](GLXFBConfig config) {
                                       XVisualInfo* info = glXGetVisualFromFBConfig(glx, config);
                                       if (info == nullptr) {
                                         return false;
                                       }
                                       visualId = info->visualid;
                                       XFree(info);
                                       return glXGetFBConfigAttrib(glx, config, GLX_FBCONFIG_ID, &fbConfigId) ==
                                              Success;
                                     });
  GlxDisplays::give(glx);
  if (!found) {
    return nullptr;
  }
  // Visual IDs belong to the server, so the visual found through the GLX connection is looked up
  // again on the event connection. The caller frees the result with XFree.
  XVisualInfo wanted = {};
  wanted.visualid = visualId;
  int count = 0;
  return XGetVisualInfo(display, VisualIDMask, &wanted, &count);
}

}  // namespace

X11PanelView::X11PanelView() = default;

X11PanelView::~X11PanelView() {
  detach();
}

bool X11PanelView::attachTo(std::uintptr_t parent) {
  // A view has at most one window, and a second attach leaves the first window untouched.
  if (window_ != None) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11PanelView::attachTo: already attached; refused.");
    return false;
  }
  // Each failure path below drops the connection again, so a refused attach holds no reference.
  connection_ = X11Connection::acquire();
  if (connection_ == nullptr) {
    return false;
  }
  Display* display = connection_->getDisplay();
  auto const parentWindow = static_cast<::Window>(parent);
  XWindowAttributes parentAttributes;
  // A zero status means the id names no window. The root, screen and depth used below all come
  // from these attributes.
  if (XGetWindowAttributes(display, parentWindow, &parentAttributes) == 0) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11PanelView::attachTo: the parent is not a window.");
    connection_ = nullptr;
    return false;
  }
  XVisualInfo* visual = findVisual(display, parentAttributes, fbConfigId_);
  if (visual == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11PanelView::attachTo: no visual for the panel.");
    connection_ = nullptr;
    return false;
  }
  root_ = parentAttributes.root;
  // The panel's visual may differ from the parent's, and X then requires the new window to have
  // its own colormap and an explicit border pixel.
  colormap_ = XCreateColormap(display, root_, visual->visual, AllocNone);
  XSetWindowAttributes attributes = {};
  attributes.colormap = colormap_;
  attributes.border_pixel = 0;
  // With no background, the server leaves the contents in place on exposure instead of clearing
  // them. GL repaints the whole area anyway.
  attributes.background_pixmap = None;
  attributes.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                          ButtonPressMask | ButtonReleaseMask | PointerMotionMask | FocusChangeMask;
  // The window is sized in pixels, never below 1 x 1, because X rejects zero sizes.
  Rectangle const geometry = getWindowGeometry();
  window_ = XCreateWindow(
      display, parentWindow, geometry.getX(), geometry.getY(), static_cast<unsigned int>(geometry.getWidth()),
      static_cast<unsigned int>(geometry.getHeight()), 0, visual->depth, InputOutput, visual->visual,
      CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
  XFree(visual);
  // XEmbed version 0, mapped.
  Atom const embedInfo = XInternAtom(display, "_XEMBED_INFO", False);
  long const info[] = {0, 1};
  // Xlib expects format-32 property data as an array of long, whatever the platform's width of
  // long.
  XChangeProperty(display, window_, embedInfo, embedInfo, 32, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(info), 2);
  // The window is registered before it is mapped, so the Expose and ConfigureNotify that mapping
  // produces reach handleEvent.
  connection_->addWindow(window_, this);
  XMapWindow(display, window_);
  // The sync makes the mapped window exist on the server before a context, which may use another
  // connection, refers to it.
  XSync(display, False);
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "UICocoaPanel_viewDidMoveToWindow: self=" << this << " thread=" << util::get_thread_id()
        << " window=" << window_;
  }
  createContext();
  return true;
}

void X11PanelView::detach() {
  if (window_ == None) {
    return;
  }
  // The tree and the context go first: the context draws into the window.
  destroyContext();
  Display* display = connection_->getDisplay();
  // Once the window is removed, events still queued for this id are no longer routed to this view.
  connection_->removeWindow(window_);
  XDestroyWindow(display, window_);
  // The colormap is freed only after the window that uses it is gone.
  XFreeColormap(display, colormap_);
  XFlush(display);
  // With window_ at None, isAttached reports false and a second detach, such as the destructor's,
  // returns at once.
  window_ = None;
  colormap_ = None;
  root_ = None;
  connection_ = nullptr;
}

std::optional<Point> X11PanelView::convertFromScreen(Point const& screenPoint) const {
  if (window_ == None) {
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  ::Window child = None;
  // Screen pixels become window pixels, which are then divided by the backing scale. For example,
  // with scale 2 and the window at x 100, screen x 300 gives 200 pixels, which is 100 points.
  XTranslateCoordinates(connection_->getDisplay(), root_, window_, screenPoint.getX(), screenPoint.getY(), &x,
                        &y, &child);
  return Point(x / getBackingScale(), y / getBackingScale());
}

std::optional<Point> X11PanelView::convertToScreen(Point const& viewPoint) const {
  if (window_ == None) {
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  ::Window child = None;
  // This is the inverse of the conversion above: view points are multiplied by the scale and
  // truncated to pixels, and the result is left in screen pixels.
  XTranslateCoordinates(connection_->getDisplay(), window_, root_,
                        static_cast<int>(viewPoint.x * getBackingScale()),
                        static_cast<int>(viewPoint.y * getBackingScale()), &x, &y, &child);
  return Point(x, y);
}

std::unique_ptr<GlContext> X11PanelView::createPlatformContext() {
  // The configuration recorded by findVisual keeps the context compatible with the window's
  // visual.
  return GlxContext::createForWindow(window_, fbConfigId_);
}

void X11PanelView::applyFrame(Rectangle const&) {
  // The geometry is taken from the backing frame, not from the argument, and is clamped to 1 x 1
  // like the window at creation.
  Rectangle const geometry = getWindowGeometry();
  XMoveResizeWindow(connection_->getDisplay(), window_, geometry.getX(), geometry.getY(),
                    static_cast<unsigned int>(geometry.getWidth()),
                    static_cast<unsigned int>(geometry.getHeight()));
  // Flushing sends the resize now instead of waiting for the next read on the connection.
  XFlush(connection_->getDisplay());
}

void X11PanelView::requestRedraw() {
  // Clearing with exposures on (the background is None, so nothing is cleared) sends an
  // Expose, which the connection coalesces with any others into one draw.
  XClearArea(connection_->getDisplay(), window_, 0, 0, 0, 0, True);
  XFlush(connection_->getDisplay());
}

Rectangle X11PanelView::getWindowGeometry() const {
  Rectangle geometry = getBackingFrame();
  // A frame that is 0 wide becomes a window 1 pixel wide.
  geometry.width = std::max(geometry.width, 1.0);
  geometry.height = std::max(geometry.height, 1.0);
  return geometry;
}

void X11PanelView::handleEvent(XEvent& event) {
  switch (event.type) {
    case Expose:
      // Only a mark is set here, so every Expose in one batch leads to a single draw in
      // finishEvents.
      exposed_ = true;
      break;
    case ConfigureNotify: {
      XConfigureEvent const& configure = event.xconfigure;
      Rectangle const actual(configure.x, configure.y, configure.width, configure.height);
      // Our own moves come back as notifications equal to the frame: nothing to do.
      if (actual != getWindowGeometry()) {
        // A change made from outside, such as a host resizing its window, is reported back in view
        // points. For example, 400 x 300 pixels at scale 2 gives a 200 x 150 frame.
        double const backingScale = getBackingScale();
        frameChanged(Rectangle(actual.x / backingScale, actual.y / backingScale, actual.width / backingScale,
                               actual.height / backingScale));
      }
      break;
    }
    case ButtonPress:
    case ButtonRelease:
      dispatchButton(event.xbutton, event.type == ButtonPress);
      break;
    case MotionNotify:
      dispatchMotion(event.xmotion);
      break;
    case KeyPress:
    case KeyRelease:
      dispatchKey(event.xkey, event.type == KeyPress);
      break;
    default:
      break;
  }
}

// This runs after the connection has handled a batch of events, and draws once if any of them was
// an Expose.
void X11PanelView::finishEvents() {
  if (exposed_) {
    exposed_ = false;
    drawRect();
  }
}

X11PanelView::DispatchTarget X11PanelView::getDispatchTarget() const {
  DispatchTarget target;
  // The panel is retained for the whole dispatch. Without a panel, no Global is set and every
  // dispatcher returns early.
  target.panel.reset(getComponent());
  if (target.panel) {
    target.global.reset(target.panel->getGlobal());
  }
  return target;
}

Point X11PanelView::toPanelPoint(int x, int y) const {
  // With a backing scale of 2 and a panel scale of 1.5, each pixel is 1/3 unit, so pixel 90
  // becomes 30 units.
  double const unitsPerPixel = 1.0 / (getBackingScale() * getScale());
  return Point(x * unitsPerPixel, y * unitsPerPixel);
}

void X11PanelView::dispatchButton(XButtonEvent const& event, bool pressed) {
  DispatchTarget const target = getDispatchTarget();
  if (!target.global) {
    return;
  }
  EventDispatcher& dispatcher = *target.global->getEventDispatcher();
  double const when = EventDispatcher::getCurrentEventTime();
  Point const location = toPanelPoint(event.x, event.y);
  ButtonAction const action = translateButton(event.button);
  switch (action.kind) {
    // Each wheel step arrives as a press and a release. Only the press is dispatched, so one step
    // gives one wheel event.
    case ButtonAction::WHEEL_STEP:
      if (pressed) {
        dispatcher.dispatchMouseWheelEvent(*target.panel, when, translateModifiers(event.state), location,
                                           SCROLL_TYPE_WHEEL, action.scrollAmount, WHEEL_ROTATION);
      }
      break;
    case ButtonAction::BUTTON_PRESS_RELEASE: {
      // The press counts repeated clicks of the same button by time and position, and the release
      // reports the count for that button.
      unsigned int const clickCount = pressed
                                          ? clickCounter_.press(event.button, event.time, event.x, event.y)
                                          : clickCounter_.release(event.button);
      dispatcher.dispatchMouseEvent(
          *target.panel, pressed ? MOUSE_EVENT_TYPE_PRESSED : MOUSE_EVENT_TYPE_RELEASED, when,
          translateButtonModifiers(event.state, event.button), location, clickCount);
      break;
    }
    case ButtonAction::IGNORED:
      break;
  }
}

void X11PanelView::dispatchMotion(XMotionEvent const& event) {
  DispatchTarget const target = getDispatchTarget();
  if (!target.global) {
    return;
  }
  target.global->getEventDispatcher()->dispatchMouseMotionEvent(
      *target.panel, translateMotionId(event.state), EventDispatcher::getCurrentEventTime(),
      translateModifiers(event.state), toPanelPoint(event.x, event.y), 0);
}

void X11PanelView::dispatchKey(XKeyEvent& event, bool pressed) {
  DispatchTarget const target = getDispatchTarget();
  if (!target.global) {
    return;
  }
  EventDispatcher& dispatcher = *target.global->getEventDispatcher();
  double const when = EventDispatcher::getCurrentEventTime();
  // A release is dispatched without a typed character.
  int const keyCode = translateKeyCode(event.keycode);
  unsigned int const modifiers = translateModifiers(event.state);
  if (!pressed) {
    dispatcher.dispatchKeyEvent(*target.panel, KEY_EVENT_TYPE_RELEASED, when, modifiers, keyCode);
    return;
  }
  dispatcher.dispatchKeyEvent(*target.panel, KEY_EVENT_TYPE_PRESSED, when, modifiers, keyCode);
  char bytes[8] = {};
  KeySym keySym = NoSymbol;
  // XLookupString returns the number of bytes of text the key produces. translateTypedCharacter
  // returns 0 when nothing is to be typed.
  int const count = XLookupString(&event, bytes, sizeof bytes, &keySym, nullptr);
  char const typed = translateTypedCharacter(event.state, bytes, count);
  // Not when the press's listeners took the panel off screen.
  if (typed != 0 && target.panel->getGlobal() == target.global.get()) {
    dispatcher.dispatchKeyEvent(*target.panel, KEY_EVENT_TYPE_TYPED, when, modifiers, keyCode, typed);
  }
}

}  // namespace x11

}  // namespace ui
