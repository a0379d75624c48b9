/*
 * Tests GLX context creation together with the shared pool of X connections that contexts take and
 * give back. GlxDisplays::take hands out the idle connection when one is kept, otherwise a new
 * one. give keeps one idle connection and closes a second, which the tests observe through
 * X11ErrorHandler::isOwnDisplay. A test that empties the pool must give the connection back so
 * later tests still find it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/OffscreenGl.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/OglGraphics.h"
#include "ui/platform/x11/graphics/GlxContext.h"
#include "ui/platform/x11/graphics/GlxDisplays.h"
#include "ui/platform/x11/graphics/GlxPixelFormat.h"
#include "ui/platform/x11/graphics/X11ErrorHandler.h"

namespace {

using ui::Context;

TEST(GlxContextTest, DropsAttributesFromTheEndUntilAFormatExists) {
  test::OffscreenGl server(1, 1);
  ASSERT_TRUE(server.ready());
  test::LogCapture log(util::LOG_LEVEL_INFO);
  // With 0 ending the list, the 64-sample request is expected to match no format once and then be
  // dropped from the end.
  int const attributes[] = {Context::PIXEL_FORMAT_DOUBLE_BUFFER, Context::PIXEL_FORMAT_SAMPLES, 64, 0};
  // The Ref releases the context when it leaves scope, so no explicit release follows.
  util::Ref<Context> const context = Context::createOffscreen(attributes, 8, 8);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(log.count("Context: failed to create pixel format."), 1);
  EXPECT_EQ(log.count("Reducing pixel format requirements."), 1);
  {
    std::lock_guard lock(*context);
    EXPECT_TRUE(context->makeCurrent());
    EXPECT_TRUE(context->isCurrent());
    Context::clearCurrent();
    EXPECT_FALSE(context->isCurrent());
  }
}

TEST(GlxContextTest, WithoutAnXServerThereIsNoContext) {
  test::LogCapture log;
  // The connection an earlier context left is in use: a context needs a new one.
  Display* kept = ui::x11::GlxDisplays::take();
  std::string const display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  // With DISPLAY unset and the idle connection held, no connection can be opened, so both creation
  // paths fail and log one line each.
  unsetenv("DISPLAY");
  EXPECT_EQ(Context::createOffscreen(Context::PANEL_ATTRIBUTES, 8, 8), nullptr);
  EXPECT_EQ(ui::x11::GlxContext::createForWindow(1, 1), nullptr);
  setenv("DISPLAY", display.c_str(), 1);
  ui::x11::GlxDisplays::give(kept);
  EXPECT_EQ(log.count("Context: cannot open the X display."), 2);
}

TEST(GlxDisplaysTest, KeepsOneIdleConnectionForTheNextTaker) {
  test::OffscreenGl server(1, 1);
  ASSERT_TRUE(server.ready());
  Display* first = ui::x11::GlxDisplays::take();
  Display* second = ui::x11::GlxDisplays::take();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Two takes held at once must give distinct connections.
  EXPECT_NE(first, second);
  ui::x11::GlxDisplays::give(first);
  ui::x11::GlxDisplays::give(second);
  // Giving both back keeps the first as the idle connection and closes the second, so only the
  // first still counts as one of this code's own displays.
  EXPECT_TRUE(ui::x11::X11ErrorHandler::isOwnDisplay(first));
  EXPECT_FALSE(ui::x11::X11ErrorHandler::isOwnDisplay(second)) << "a second idle connection is closed";
  // The next take reuses the kept connection, and giving it back leaves the pool as it was.
  EXPECT_EQ(ui::x11::GlxDisplays::take(), first);
  ui::x11::GlxDisplays::give(first);
}

// A panel's window: chosen with the panel's attributes, drawn through the renderer, presented
// with a buffer swap and read back from the X server.
TEST(GlxContextTest, DrawsIntoAnXWindow) {
  test::OffscreenGl server(1, 1);
  ASSERT_TRUE(server.ready());
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  int const screen = DefaultScreen(display);
  GLXFBConfig chosen = nullptr;
  ASSERT_TRUE(ui::x11::findPixelFormat(display, screen, Context::PANEL_ATTRIBUTES, GLX_WINDOW_BIT, 24,
                                       [&](GLXFBConfig config) {
                                         chosen = config;
                                         return true;
                                       }));
  std::unique_ptr<XVisualInfo, decltype(&XFree)> visual(glXGetVisualFromFBConfig(display, chosen), XFree);
  ASSERT_NE(visual, nullptr);
  int fbConfigId = 0;
  glXGetFBConfigAttrib(display, chosen, GLX_FBCONFIG_ID, &fbConfigId);
  XSetWindowAttributes attributes{};
  attributes.colormap = XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
  attributes.border_pixel = 0;
  Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, 40, 30, 0, visual->depth,
                                InputOutput, visual->visual, CWColormap | CWBorderPixel, &attributes);
  XMapWindow(display, window);
  XSync(display, False);

  // The second context takes the connection the first one left: it draws as well.
  for (std::uint32_t const colour : {0x0000FFu, 0x00FF00u}) {
    SCOPED_TRACE(colour);
    // Each pass creates a context for the same window and configuration and releases it at the
    // end. The next pass therefore starts with the connection the previous one left.
    std::unique_ptr<ui::GlContext> platform = ui::x11::GlxContext::createForWindow(window, fbConfigId);
    ASSERT_NE(platform, nullptr);
    auto* context = new Context(std::move(platform));
    auto* graphics = new ui::OglGraphics(context);
    graphics->setBackingSize(40, 30, 1, 1);
    {
      std::lock_guard lock(*context);
      context->makeCurrent();
      graphics->beginFrame();
      // The colour is built from the expected value: 0x0000FF gives (0, 0, 1) and 0x00FF00 gives
      // (0, 1, 0).
      graphics->setColor(ui::Color(0.0f, colour == 0x00FF00u ? 1.0f : 0.0f, colour == 0x0000FFu ? 1.0f : 0.0f));
      graphics->fillRect(10, 5, 20, 10);
      graphics->endFrame();
      context->flushBuffer();
      glFinish();
      Context::clearCurrent();
    }
    XSync(display, False);
    XImage* image = XGetImage(display, window, 0, 0, 40, 30, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    // Inside the rectangle at (15,10) the pixel must match this pass's colour. (5,10) and (15,20)
    // lie outside it and must stay black.
    EXPECT_EQ(XGetPixel(image, 15, 10) & 0xFFFFFF, colour);
    EXPECT_EQ(XGetPixel(image, 5, 10) & 0xFFFFFF, 0u);
    EXPECT_EQ(XGetPixel(image, 15, 20) & 0xFFFFFF, 0u);
    XDestroyImage(image);
    delete graphics;
    util::release(context);
  }
  XDestroyWindow(display, window);
  XFreeColormap(display, attributes.colormap);
  XCloseDisplay(display);
}

TEST(GlxContextTest, AnUnknownConfigurationGivesNoContext) {
  test::OffscreenGl server(1, 1);
  ASSERT_TRUE(server.ready());
  test::LogCapture log;
  // No configuration has the ID -12345, so creation fails with one logged pixel-format error.
  EXPECT_EQ(ui::x11::GlxContext::createForWindow(1, -12345), nullptr);
  EXPECT_EQ(log.count("Context: failed to create pixel format."), 1);
}

}  // namespace
