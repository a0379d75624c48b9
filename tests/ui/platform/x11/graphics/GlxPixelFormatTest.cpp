/*
 * Checks the two steps that turn a zero-terminated list of Context pixel-format codes into a GLX
 * attribute list. findAttributeBoundaries gives the index where each attribute starts plus the
 * index of the terminator. translatePixelFormat converts the attributes before a chosen boundary
 * and takes the GLX drawable bit as its third argument. Passing an earlier boundary is how a
 * trailing attribute is left out whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/graphics/Context.h"
#include "ui/platform/x11/graphics/GlxPixelFormat.h"

namespace {

using ui::Context;

TEST(GlxPixelFormatTest, BoundariesSkipValueWords) {
  int const attributes[] = {Context::PIXEL_FORMAT_DOUBLE_BUFFER,
                            Context::PIXEL_FORMAT_COLOR_SIZE,
                            24,
                            Context::PIXEL_FORMAT_ALPHA_SIZE,
                            0,
                            Context::PIXEL_FORMAT_WINDOW,
                            0};
  // A value of 0 is a value, not the end of the list.
  EXPECT_EQ(ui::x11::findAttributeBoundaries(attributes), (std::vector<std::size_t>{0, 1, 3, 5, 6}));
  // A null list yields one boundary, an end at index 0, so it reads as a list with no attributes.
  EXPECT_EQ(ui::x11::findAttributeBoundaries(nullptr), std::vector<std::size_t>{0});
}

TEST(GlxPixelFormatTest, TranslatesThePanelAttributes) {
  std::vector<std::size_t> const boundaries = ui::x11::findAttributeBoundaries(Context::PANEL_ATTRIBUTES);
  // Seven boundaries are six attributes plus the end, so back() selects the whole list and the
  // boundary before it stops short of the last attribute.
  ASSERT_EQ(boundaries.size(), 7u);
  std::vector<int> const all =
      ui::x11::translatePixelFormat(Context::PANEL_ATTRIBUTES, boundaries.back(), GLX_WINDOW_BIT);
  // Each translated list starts with the renderable, RGBA and drawable-type pairs and ends with
  // None.
  EXPECT_EQ(
      all, (std::vector<int>{GLX_X_RENDERABLE, True, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE,
                             GLX_WINDOW_BIT, GLX_DOUBLEBUFFER, True, GLX_CONFIG_CAVEAT, GLX_NONE,
                             GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_ALPHA_SIZE, 8, None}));
  // Dropping the last attribute drops its value with it.
  std::vector<int> const reduced = ui::x11::translatePixelFormat(
      Context::PANEL_ATTRIBUTES, boundaries[boundaries.size() - 2], GLX_PBUFFER_BIT);
  EXPECT_EQ(reduced,
            (std::vector<int>{GLX_X_RENDERABLE, True, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE,
                              GLX_PBUFFER_BIT, GLX_DOUBLEBUFFER, True, GLX_CONFIG_CAVEAT, GLX_NONE,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None}));
}

TEST(GlxPixelFormatTest, TranslatesEveryCode) {
  int const attributes[] = {5, 16, 8, 1, 9, 4, 10, 8, 7, 42, 0};
  // The codes are raw numbers here, and the end index 10 is where the terminating 0 sits, so every
  // code before it is translated.
  std::vector<int> const glx = ui::x11::translatePixelFormat(attributes, 10, GLX_WINDOW_BIT);
  EXPECT_EQ(glx, (std::vector<int>{GLX_X_RENDERABLE, True, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE,
                                   GLX_WINDOW_BIT, GLX_DEPTH_SIZE, 16, GLX_SAMPLE_BUFFERS, 1, GLX_SAMPLES, 4,
                                   GLX_STENCIL_SIZE, 8, GLX_CONFIG_CAVEAT, GLX_NONE, None}));
}

}  // namespace
