/*
 * Tests that GLX contexts either come up on an X server or fail with a logged reason. It covers
 * offscreen creation that lowers its pixel-format request until one matches, no context when the
 * display cannot be opened, a window context whose drawing is read back through Xlib, and an
 * unknown configuration ID. Each test that needs a server first builds a 1×1 OffscreenGl and stops
 * if it is not ready.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/OffscreenGl.h"
#include "ui/Context.h"
#include "ui/OglGraphics.h"
#include "ui/platform/x11/GlxContext.h"
#include "ui/platform/x11/GlxPixelFormat.h"

namespace {

using ui::Context;

TEST(GlxContextTest, DropsAttributesFromTheEndUntilAFormatExists) {
  test::OffscreenGl server(1, 1);
  ASSERT_TRUE(server.ready());
  test::LogCapture log(util::LOG_LEVEL_INFO);
  // The list ends at 0. The 64-sample request is expected to find no format, so one failed attempt
  // and one reduction are logged before a context is returned.
  int const attributes[] = {Context::PIXEL_FORMAT_DOUBLE_BUFFER, Context::PIXEL_FORMAT_SAMPLES, 64, 0};
  Context* context = Context::createOffscreen(attributes, 8, 8);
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
  util::release(context);
}

TEST(GlxContextTest, WithoutAnXServerThereIsNoContext) {
  test::LogCapture log;
  // DISPLAY is saved and unset so that opening the display fails. Both creation paths must then
  // log the same error, one line each, hence the count of 2.
  std::string const display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  EXPECT_EQ(Context::createOffscreen(Context::PANEL_ATTRIBUTES, 8, 8), nullptr);
  EXPECT_EQ(ui::x11::GlxContext::createForWindow(1, 1), nullptr);
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(log.count("Context: cannot open the X display."), 2);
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
  // The callback keeps the configuration it is given and returns true to accept it.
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
  // A window whose visual may differ from its parent's needs a colormap for that visual; it is
  // created here and freed at the end.
  attributes.colormap = XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
  attributes.border_pixel = 0;
  Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, 40, 30, 0, visual->depth,
                                InputOutput, visual->visual, CWColormap | CWBorderPixel, &attributes);
  XMapWindow(display, window);
  XSync(display, False);

  // The platform context is created from the configuration's ID, not from the GLXFBConfig handle.
  std::unique_ptr<ui::GlContext> platform = ui::x11::GlxContext::createForWindow(window, fbConfigId);
  ASSERT_NE(platform, nullptr);
  auto* context = new Context(std::move(platform));
  auto* graphics = new ui::OglGraphics(context);
  graphics->setBackingSize(40, 30, 1, 1);
  {
    std::lock_guard lock(*context);
    context->makeCurrent();
    graphics->beginFrame();
    graphics->setColor(ui::Color(0.0f, 0.0f, 1.0f));
    graphics->fillRect(10, 5, 20, 10);
    graphics->endFrame();
    context->flushBuffer();
    // glFinish waits for the rendering to complete before the window is read back.
    glFinish();
    Context::clearCurrent();
  }
  XSync(display, False);
  XImage* image = XGetImage(display, window, 0, 0, 40, 30, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  // The rectangle covers x 10 to 29 and y 5 to 14. (15,10) lies inside and must be blue, while
  // (5,10) lies to its left and (15,20) below it, and both stay black. The mask keeps only the 24
  // colour bits.
  EXPECT_EQ(XGetPixel(image, 15, 10) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(XGetPixel(image, 5, 10) & 0xFFFFFF, 0u);
  EXPECT_EQ(XGetPixel(image, 15, 20) & 0xFFFFFF, 0u);
  XDestroyImage(image);

  delete graphics;
  util::release(context);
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
