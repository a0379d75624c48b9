#include "tools/zuva/HostWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zuva {

struct HostWindow::State {
  Display* display = nullptr;
  Window window = 0;
  Atom deleteWindow = 0;
  bool open = true;
};

std::unique_ptr<HostWindow> HostWindow::open(int width, int height, const std::string& title,
                                             std::string& error) {
  auto state = std::make_unique<State>();
  state->display = XOpenDisplay(nullptr);
  if (!state->display) {
    error = "cannot open the X display (is DISPLAY set?)";
    return nullptr;
  }
  Display* display = state->display;
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display, screen);
  attributes.event_mask = StructureNotifyMask;
  state->window = XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWBackPixel | CWEventMask, &attributes);
  XStoreName(display, state->window, title.c_str());
  // The editor has one size; the window manager should not offer others.
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(display, state->window, &hints);
  state->deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, state->window, &state->deleteWindow, 1);
  XMapWindow(display, state->window);
  XSync(display, False);
  return std::unique_ptr<HostWindow>(new HostWindow(std::move(state)));
}

HostWindow::HostWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}

HostWindow::~HostWindow() {
  XDestroyWindow(state_->display, state_->window);
  XCloseDisplay(state_->display);
}

unsigned long HostWindow::getId() const {
  return state_->window;
}

int HostWindow::getConnectionFd() const {
  return ConnectionNumber(state_->display);
}

void HostWindow::resize(int width, int height) {
  // X refuses an empty window; an editor asking for one keeps the size it has.
  if (width <= 0 || height <= 0) {
    return;
  }
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(state_->display, state_->window, &hints);
  XResizeWindow(state_->display, state_->window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(state_->display);
}

bool HostWindow::handleEvents() {
  while (XPending(state_->display) > 0) {
    XEvent event;
    XNextEvent(state_->display, &event);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == state_->deleteWindow) {
      state_->open = false;
    }
  }
  return state_->open;
}

void HostWindow::sync() {
  XSync(state_->display, False);
}

bool HostWindow::capture(std::vector<unsigned char>& rgb, int& width, int& height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(state_->display, state_->window, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(state_->display, state_->window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) {
    return false;
  }
  width = attributes.width;
  height = attributes.height;
  rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  // Any TrueColor layout: each channel is found through its mask, once for the whole image.
  struct Channel {
    unsigned long mask;
    int shift = 0;
    unsigned long maximum = 0;
    explicit Channel(unsigned long m) : mask(m) {
      if (mask != 0) {
        while (!((mask >> shift) & 1UL)) {
          ++shift;
        }
        maximum = mask >> shift;
      }
    }
    unsigned char of(unsigned long pixel) const {
      return mask == 0 ? 0 : static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / maximum);
    }
  };
  Channel const red(image->red_mask);
  Channel const green(image->green_mask);
  Channel const blue(image->blue_mask);
  // The usual 32-bit layout in this machine's byte order is read straight from the rows.
  std::uint32_t const one = 1;
  unsigned char firstByte = 0;
  std::memcpy(&firstByte, &one, 1);
  bool const direct = image->bits_per_pixel == 32 && image->byte_order == (firstByte == 1 ? LSBFirst : MSBFirst);
  std::size_t k = 0;
  for (int y = 0; y < height; ++y) {
    char const* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
    for (int x = 0; x < width; ++x) {
      std::uint32_t word = 0;
      if (direct) {
        std::memcpy(&word, row + 4 * x, sizeof word);
      }
      const unsigned long pixel = direct ? word : XGetPixel(image, x, y);
      rgb[k++] = red.of(pixel);
      rgb[k++] = green.of(pixel);
      rgb[k++] = blue.of(pixel);
    }
  }
  XDestroyImage(image);
  return true;
}

}  // namespace zuva
