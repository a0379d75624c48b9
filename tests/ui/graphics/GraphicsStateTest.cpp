/*
 * Tests GraphicsState as a snapshot of a DeferredGraphics. Restore must put back every field the
 * snapshot saw, even after each one has been changed, including fields that were never set before
 * it. writeToFile must print one labelled line per field, in a fixed order and format.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/GraphicsState.h"

namespace {

using ui::Color;
using ui::DeferredGraphics;

TEST(GraphicsStateTest, RestorePutsBackEverythingItSaw) {
  DeferredGraphics g;
  auto* font = new ui::Font("Monospaced", ui::FONT_STYLE_BOLD, 9);
  g.setFont(font);
  g.translate(5, 6);
  g.setClip(1, 2, 30, 40);
  g.setClipEnabled(true);
  g.setPaintPattern(ui::Gradient(0, 0, Color(1.0f, 0.0f, 0.0f), 10, 0, Color(0.0f, 1.0f, 0.0f)));
  g.setLineWidth(2.5f);
  g.setBlendFactors(ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ZERO);
  g.setColorMask(false, true, false, true);

  // The snapshot takes its own reference to the font, which with the creation and the graphics
  // makes 3.
  ui::GraphicsState const state(g);
  EXPECT_EQ(font->getRefCount(), 3);

  // Every field changes, also colour modulation and line smoothing, which were left at their
  // defaults when the snapshot was taken.
  auto* other = new ui::Font("Serif", ui::FONT_STYLE_PLAIN, 20);
  g.setFont(other);
  g.setTransform(ui::AffineTransform::getRotateInstance(45));
  g.setClip(0, 0, 1, 1);
  g.setClipEnabled(false);
  g.setColor(Color(0.0f, 0.0f, 1.0f));
  g.setLineWidth(7);
  g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE);
  g.setColorMask(true, true, true, true);
  g.setColorModulateEnabled(true);
  g.setLineSmoothingEnabled(false);

  state.restore(g);
  EXPECT_EQ(g.getFont(), font);
  ui::AffineTransform moved;
  moved.translate(5, 6);
  EXPECT_EQ(g.getTransform(), moved);
  EXPECT_EQ(g.getClipBounds(), ui::Rectangle(1, 2, 30, 40));
  EXPECT_TRUE(g.isClipEnabled());
  // Halfway along a red-to-green gradient from x 0 to 10, x 5 is half of each.
  EXPECT_EQ(g.getPaintPattern()->getColor(5, 0), Color(0.5f, 0.5f, 0.0f));
  EXPECT_EQ(g.getLineWidth(), 2.5f);
  EXPECT_EQ(g.getSourceBlendFactor(), ui::BLEND_FACTOR_ONE);
  EXPECT_EQ(g.getDestinationBlendFactor(), ui::BLEND_FACTOR_ZERO);
  EXPECT_EQ(g.getColorMask(), (ui::ColorMask{false, true, false, true}));
  EXPECT_FALSE(g.isColorModulateEnabled());
  EXPECT_TRUE(g.isLineSmoothingEnabled());
  util::release(other);
  util::release(font);
}

TEST(GraphicsStateTest, WritesOneLinePerField) {
  DeferredGraphics g;
  g.translate(3, 4);
  // Clip bounds print truncated to whole numbers: 1.5, 2.5, 10.9 and 20.2 come out as 1 2 10 20.
  g.setClip(ui::Rectangle(1.5, 2.5, 10.9, 20.2));
  g.setColor(Color(0.25f, 0.5f, 0.75f, 1.0f));
  g.setLineWidth(1.5f);
  g.setColorMask(true, false, true, false);
  ui::GraphicsState const state(g);

  // A tmpfile is deleted when it is closed, so nothing is left behind.
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  state.writeToFile(file);
  std::rewind(file);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, file)) {
    text += buffer;
  }
  std::fclose(file);
  // Blend factors, clip enabled, colour modulation and line smoothing were never set, so their
  // default values appear; blend factors print as their enum numbers.
  EXPECT_EQ(text,
            "Source Blend Factor: 2\n"
            "Destination Blend Factor: 1\n"
            "Color Mask: 1 0 1 0\n"
            "Clip Enabled: 0\n"
            "Clip Bounds: 1 2 10 20\n"
            "Color Modulate Enabled: 0\n"
            "Color: 0.250000 0.500000 0.750000 1.000000\n"
            "Line Width: 1.500000\n"
            "Line Smoothing Enabled: 1\n"
            "Transform: 1.000000 0.000000 0.000000 1.000000 3.000000 4.000000\n");
}

}  // namespace
