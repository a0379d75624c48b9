// KeyState and MouseInfo against a real X server, driven with XTest.

#include <gtest/gtest.h>

// After GoogleTest, whose templates use a name Xlib defines as a macro (None).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <memory>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/XServerConnection.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/KeyState.h"
#include "ui/toolkit/events/MouseInfo.h"

namespace {

// Deleter for the unique_ptr below, so the fixture's own connection is closed with XCloseDisplay
// when the test ends.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

class X11InputDevicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each of these assertions ends SetUp, and with it the test, when no X server can be reached.
    ASSERT_TRUE(test::holdXServerConnection()) << "these tests need an X server (DISPLAY)";
    display_.reset(XOpenDisplay(nullptr));
    ASSERT_NE(display_, nullptr) << "these tests need an X server (DISPLAY)";
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // fakeKey injects keys through XTest, so the extension must be present; the returned bases and
    // version are not used.
    ASSERT_TRUE(XTestQueryExtension(display_.get(), &eventBase, &errorBase, &major, &minor));
  }

  void fakeKey(unsigned int x11KeyCode, bool down) {
    XTestFakeKeyEvent(display_.get(), x11KeyCode, down ? True : False, CurrentTime);
    // XSync waits until the server has handled the fake event, so a KeyState built right after it
    // sees the new key state.
    XSync(display_.get(), False);
  }

  std::unique_ptr<Display, DisplayCloser> display_;
};

TEST_F(X11InputDevicesTest, KeyStateSeesAHeldKey) {
  // X keycode 38 is KEY_A under the evdev table, where X keycodes are evdev codes plus 8.
  constexpr unsigned int kX11KeyA = 38;
  // Each KeyState is a snapshot taken when it is built, so these three hold the state before,
  // during and after the key is held.
  ui::KeyState const before;
  fakeKey(kX11KeyA, true);
  ui::KeyState const during;
  fakeKey(kX11KeyA, false);
  ui::KeyState const after;

  EXPECT_FALSE(before.isPressed(ui::KeyEvent::KEY_A));
  EXPECT_TRUE(during.isPressed(ui::KeyEvent::KEY_A));
  EXPECT_FALSE(during.isPressed(ui::KeyEvent::KEY_S));
  EXPECT_TRUE(during.isChanged(before, ui::KeyEvent::KEY_A));
  EXPECT_TRUE(after.isChanged(during, ui::KeyEvent::KEY_A));
  EXPECT_FALSE(after.isChanged(before, ui::KeyEvent::KEY_A));
}

TEST_F(X11InputDevicesTest, KeyStateRefusesCodesOutsideItsRange) {
  test::LogCapture log;
  ui::KeyState const state;
  // KEY_SCROLL is code 145, outside 0 to 127 like -1 and 128; each refused query returns false and
  // logs one line, three lines in all.
  EXPECT_FALSE(state.isPressed(ui::KeyEvent::KEY_SCROLL));
  EXPECT_FALSE(state.isPressed(-1));
  EXPECT_FALSE(state.isChanged(state, 128));
  EXPECT_EQ(log.count("KeyState: key code 145 is outside 0 to 127."), 1);
  EXPECT_EQ(log.count("KeyState: key code"), 3);
}

TEST_F(X11InputDevicesTest, PointerInfoGivesTheScreenLocation) {
  // Moves the pointer to (123, 45) relative to the root window's origin, then syncs so the move
  // lands before the pointer is queried.
  XWarpPointer(display_.get(), None, DefaultRootWindow(display_.get()), 0, 0, 0, 0, 123, 45);
  XSync(display_.get(), False);
  util::Ref<ui::PointerInfo> const info = ui::MouseInfo::createPointerInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->getLocation(), ui::Point(123, 45));
  EXPECT_EQ(ui::MouseInfo::getNumberOfButtons(), 3);
}

}  // namespace
