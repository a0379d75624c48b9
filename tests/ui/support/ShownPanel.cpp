/*
 * Drives an on-screen panel for end-to-end tests. The constructor probes GL with a 1 x 1
 * OffscreenGl, takes the thread's run loop, opens a top-level window sized in device pixels, and
 * opens a second Xlib connection for XTest. Only when all of these succeed does it create the
 * panel and set ready_. show() attaches the panel and waits for a frame, the input helpers inject
 * events on the second connection, and settle() delivers them.
 */
#include "tests/ui/support/ShownPanel.h"

#include <gtest/gtest.h>

// After GoogleTest, whose templates use a name Xlib defines as a macro (None).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <cstdint>

#include "tests/support/GuiPatience.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/PanelView.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace test {

namespace {

// Gives 0 while the panel has no Global, so a wait on the frame number keeps going.
std::uint32_t lastShownFrame(ui::NativePanel& panel) {
  ui::Global* global = panel.getGlobal();
  return global != nullptr ? global->getRepaintManager()->getLastShownFrameNumber() : 0;
}

}  // namespace

void ShownPanel::DisplayCloser::operator()(_XDisplay* display) const {
  XCloseDisplay(display);
}

ShownPanel::ShownPanel(int width, int height, double scale, double backingScale) {
  // Checks the display and the renderer, and holds a GLX connection for the process.
  OffscreenGl const probe(1, 1);
  if (!probe.ready()) {
    return;
  }
  loop_ = ui::RunLoop::getCurrent();
  if (loop_ == nullptr) {
    ADD_FAILURE() << "no run loop on the test's thread";
    return;
  }
  // Window size in device pixels, rounded half away from zero: 101 units at scale 1.5 and backing
  // 1 give 151.5, which becomes 152.
  double const pixelsPerUnit = scale * backingScale;
  window_ = ui::x11::X11TopLevelWindow::create("test", static_cast<int>(std::lround(width * pixelsPerUnit)),
                                               static_cast<int>(std::lround(height * pixelsPerUnit)));
  input_.reset(XOpenDisplay(nullptr));
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  // XTestQueryExtension is called only once both the window and the connection exist.
  if (!window_ || !input_ || !XTestQueryExtension(input_.get(), &eventBase, &errorBase, &major, &minor)) {
    ADD_FAILURE() << "no window or no XTest on display " << std::getenv("DISPLAY");
    return;
  }
  panel_ = ui::NativePanel::create();
  panel_->setScale(scale);
  panel_->getNativePeer().view->setBackingScale(backingScale);
  ready_ = true;
}

ShownPanel::~ShownPanel() {
  window_.reset();
  // panel_ is null when construction stopped early.
  if (panel_) {
    panel_->dispose();
  }
}

bool ShownPanel::show() {
  Display* display = input_.get();
  XTestFakeMotionEvent(display, -1, DisplayWidth(display, DefaultScreen(display)) - 1,
                       DisplayHeight(display, DefaultScreen(display)) - 1, CurrentTime);
  // Makes the server apply the pointer move before the panel is attached.
  XSync(display, False);
  return window_->setPanel(panel_.get()) && waitForFrame();
}

bool ShownPanel::waitForFrame() {
  ui::Global* global = panel_->getGlobal();
  if (global == nullptr) {
    return false;
  }
  // Taken before repaint(), so any shown frame with this number or a later one was recorded after
  // the request. runUntil's result reports whether that happened within kGuiPatience.
  std::uint32_t const frame = global->getRepaintManager()->getNextFrameNumber();
  panel_->repaint();
  return loop_->runUntil([&] { return lastShownFrame(*panel_) >= frame; }, kGuiPatience);
}

Frame ShownPanel::readPixels() const {
  ui::x11::X11TopLevelWindow::Pixels pixels = window_->readPixels();
  return Frame{pixels.width, pixels.height, std::move(pixels.rgba)};
}

void ShownPanel::movePointerTo(ui::Component const& c, ui::Point const& offset) {
  // Integer halves: a component 25 wide has its centre at x 12.
  ui::Point const centre(c.getWidth() / 2 + offset.x, c.getHeight() / 2 + offset.y);
  ui::Point const screen = ui::Utilities::convertPointToScreen(centre, c);
  XTestFakeMotionEvent(input_.get(), -1, screen.getX(), screen.getY(), CurrentTime);
}

void ShownPanel::pressButton(unsigned int button, bool down) {
  XTestFakeButtonEvent(input_.get(), button, down ? True : False, CurrentTime);
}

void ShownPanel::pressKey(unsigned int x11KeyCode, bool down) {
  XTestFakeKeyEvent(input_.get(), x11KeyCode, down ? True : False, CurrentTime);
}

void ShownPanel::settle() {
  XSync(input_.get(), False);
  XSync(window_->getDisplay(), False);
  loop_->dispatch();
}

}  // namespace test
