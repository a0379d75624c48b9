// The X error handler a module installs on its first ModuleEntry: errors on the toolkit's own
// connections are logged and dropped, everyone else's reach the handler the host had, and the
// last ModuleExit puts the host's back. Xlib's default handler would end the host instead.

#include <gtest/gtest.h>

#include "plg/vst3/Vst3Module.h"
#include "tests/plg/vst3/EditorFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Steinberg;
using test::EditorFixture;

int hostErrors = 0;

int recordHostError(Display*, XErrorEvent*) {
  ++hostErrors;
  return 0;
}

// Makes the server report BadWindow on `display`: an identifier no window has.
void provokeError(Display* display) {
  XMapWindow(display, XAllocID(display));
  XSync(display, False);
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

class ModuleErrorHandlerTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    hostErrors = 0;
    hostHandler = XSetErrorHandler(&recordHostError);
    foreign.reset(XOpenDisplay(nullptr));
    ASSERT_NE(foreign, nullptr);
  }

  void TearDown() override {
    EditorFixture::TearDown();
    while (plg::exit_module()) {
    }
    XSetErrorHandler(hostHandler);
  }

  XErrorHandler hostHandler = nullptr;
  // A connection of the host's, not the toolkit's.
  std::unique_ptr<Display, DisplayCloser> foreign;
};

TEST_F(ModuleErrorHandlerTest, OurErrorsAreLoggedAndTheHostsPassOnUntilTheLastExit) {
  Display* ours = parent->getDisplay();
  ASSERT_TRUE(plg::enter_module());
  ASSERT_TRUE(plg::enter_module());
  {
    test::LogCapture log;
    provokeError(ours);
    EXPECT_EQ(hostErrors, 0);
    EXPECT_EQ(log.count("X11ErrorHandler: BadWindow"), 1);
    provokeError(foreign.get());
    EXPECT_EQ(hostErrors, 1);
    EXPECT_EQ(log.count("X11ErrorHandler"), 1);
  }
  // One entry is still open.
  EXPECT_TRUE(plg::exit_module());
  {
    test::LogCapture log;
    provokeError(ours);
    EXPECT_EQ(hostErrors, 1);
    EXPECT_EQ(log.count("X11ErrorHandler: BadWindow"), 1);
  }

  EXPECT_TRUE(plg::exit_module());
  EXPECT_EQ(XSetErrorHandler(&recordHostError), &recordHostError);
  provokeError(ours);
  EXPECT_EQ(hostErrors, 2);
  EXPECT_FALSE(plg::exit_module());
}

TEST_F(ModuleErrorHandlerTest, AHostThatDestroysItsWindowBeforeRemovingTheEditorLivesOn) {
  ASSERT_TRUE(plg::enter_module());
  ::Window const hostWindow =
      XCreateSimpleWindow(foreign.get(), DefaultRootWindow(foreign.get()), 0, 0, 300, 200, 0, 0, 0);
  XMapWindow(foreign.get(), hostWindow);
  XSync(foreign.get(), False);
  ASSERT_EQ(view->attached(reinterpret_cast<void*>(hostWindow), kPlatformTypeX11EmbedWindowID), kResultOk);
  runLoop->tick();

  XDestroyWindow(foreign.get(), hostWindow);
  XSync(foreign.get(), False);
  test::LogCapture log;
  runLoop->tick();
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(view->getDocument(), nullptr);
  // Our requests on the window that is gone fail; the replies come in with the next round trip.
  XSync(parent->getDisplay(), False);
  EXPECT_GE(log.count("X11ErrorHandler: BadWindow"), 1);
  EXPECT_EQ(hostErrors, 0);
}

}  // namespace
