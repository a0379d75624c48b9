/*
 * Makes a plain top-level X window that one native panel fills, and lets a caller read back its
 * pixels. create makes and maps a black window of a fixed size, and the constructor registers it
 * with the shared connection. Its WM_DELETE_WINDOW atom is interned in the constructor, which is
 * why the protocol is set only after construction. ConfigureNotify updates the stored size and
 * refits the panel's view, and a delete request only sets closeRequested_. readPixels reads the
 * window into RGBA through each channel's mask.
 */
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/PanelView.h"
#include "util/Log.h"

namespace ui::x11 {

namespace {

// The 8-bit value of the channel that `mask` selects in `pixel`.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  // A zero mask returns here, since the shift loop below would otherwise never end.
  if (mask == 0) {
    return 0;
  }
  unsigned int shift = 0;
  while (((mask >> shift) & 1) == 0) {
    ++shift;
  }
  unsigned long const maximum = mask >> shift;
  // The value is scaled to 0..255 with rounding. For a 5-bit mask 0xF800, the shift is 11 and the
  // maximum is 31, so a raw 16 gives (4080 + 15) / 31 = 132 and a raw 31 gives 255.
  return static_cast<std::uint8_t>((((pixel & mask) >> shift) * 255 + maximum / 2) / maximum);
}

}  // namespace

std::unique_ptr<X11TopLevelWindow> X11TopLevelWindow::create(char const* title, int width, int height) {
  util::Ref<X11Connection> connection = X11Connection::acquire();
  if (connection == nullptr) {
    return nullptr;
  }
  Display* display = connection->getDisplay();
  XSetWindowAttributes attributes = {};
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  attributes.event_mask = StructureNotifyMask;
  ::Window const window =
      XCreateWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned int>(std::max(width, 1)),
                    static_cast<unsigned int>(std::max(height, 1)), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  XStoreName(display, window, title);
  // A fixed size: tools and tests want their pixels exactly as asked.
  XSizeHints hints = {};
  // Equal minimum and maximum sizes ask the window manager to keep the window at exactly this
  // size.
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(display, window, &hints);
  std::unique_ptr<X11TopLevelWindow> result(new X11TopLevelWindow(connection, window, width, height));
  // The atom from the constructor makes the window manager send a ClientMessage instead of killing
  // the client.
  XSetWMProtocols(display, window, &result->deleteWindow_, 1);
  XMapWindow(display, window);
  // The sync makes the window exist and be mapped before a caller attaches a panel to it or reads
  // it.
  XSync(display, False);
  return result;
}

X11TopLevelWindow::X11TopLevelWindow(util::Ref<X11Connection> connection, ::Window window, int width,
                                     int height)
    : connection_(std::move(connection)),
      window_(window),
      deleteWindow_(XInternAtom(connection_->getDisplay(), "WM_DELETE_WINDOW", False)),
      width_(width),
      height_(height) {
  connection_->addWindow(window_, this);
}

X11TopLevelWindow::~X11TopLevelWindow() {
  // The view's window is a child of this one, so the view detaches first, before its window
  // disappears along with the parent.
  if (panel_) {
    if (PanelView* view = panel_->getNativePeer().view) {
      view->detach();
    }
  }
  panel_ = nullptr;
  connection_->removeWindow(window_);
  XDestroyWindow(connection_->getDisplay(), window_);
  XSync(connection_->getDisplay(), False);
}

bool X11TopLevelWindow::setPanel(NativePanel* panel) {
  if (panel_ || panel == nullptr || panel->getNativePeer().view == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11TopLevelWindow::setPanel: refused.");
    return false;
  }
  panel_.reset(panel);
  // The view's frame is set before attaching, so attachTo creates its child window at the window's
  // size right away.
  fitPanel();
  return panel->getNativePeer().view->attachTo(window_);
}

void X11TopLevelWindow::focus() {
  // The sync makes the focus take effect before this returns, so keys sent next reach the window.
  XSetInputFocus(connection_->getDisplay(), window_, RevertToParent, CurrentTime);
  XSync(connection_->getDisplay(), False);
}

X11TopLevelWindow::Pixels X11TopLevelWindow::readPixels() const {
  Pixels pixels;
  Display* display = connection_->getDisplay();
  // The read uses the size last reported by ConfigureNotify.
  XImage* image = XGetImage(display, window_, 0, 0, static_cast<unsigned int>(width_),
                            static_cast<unsigned int>(height_), AllPlanes, ZPixmap);
  if (image == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "X11TopLevelWindow::readPixels: the window cannot be read.");
    return pixels;
  }
  pixels.width = width_;
  pixels.height = height_;
  pixels.rgba.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      unsigned long const pixel = XGetPixel(image, x, y);
      pixels.rgba.push_back(channel(pixel, image->red_mask));
      pixels.rgba.push_back(channel(pixel, image->green_mask));
      pixels.rgba.push_back(channel(pixel, image->blue_mask));
      pixels.rgba.push_back(255);
    }
  }
  XDestroyImage(image);
  return pixels;
}

void X11TopLevelWindow::handleEvent(XEvent& event) {
  if (event.type == ConfigureNotify) {
    // A ConfigureNotify that only moves the window leaves the size unchanged and the panel
    // untouched.
    if (event.xconfigure.width != width_ || event.xconfigure.height != height_) {
      width_ = event.xconfigure.width;
      height_ = event.xconfigure.height;
      fitPanel();
    }
  } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_) {
    // The window stays open, and the caller finds the request through isCloseRequested.
    closeRequested_ = true;
  }
}

void X11TopLevelWindow::fitPanel() {
  if (PanelView* view = panel_ ? panel_->getNativePeer().view : nullptr) {
    double const backingScale = view->getBackingScale();
    // The frame is in view points: a window 800 pixels wide at backing scale 2 gives a frame 400
    // wide.
    view->setFrame(Rectangle(0.0, 0.0, width_ / backingScale, height_ / backingScale));
  }
}

}  // namespace ui::x11
