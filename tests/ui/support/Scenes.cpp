/*
 * Paints the four test scenes and builds the images and fonts they share. Each painter saves the
 * graphics state first and restores it last, so scenes can follow one another on one graphics.
 * Each starts by filling the whole 128 x 128 area, so nothing painted earlier shows through.
 * SceneAssets creates its images and fonts with new and gives them up with util::release in its
 * destructor.
 */
#include "tests/ui/support/Scenes.h"

#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics2d.h"
#include "ui/graphics/GraphicsState.h"

namespace test {

using ui::Color;

namespace {

// Draws a 4 x 4 grid of squares size / 4 pixels wide, picked by the parity of column plus row,
// with light at the top left. For size 8, pixel (3, 0) is in square (1, 0), so it is dark. size
// must be at least 4, because size / 4 is a divisor.
ui::BufferedImage* checkerboard(int size, unsigned int light, unsigned int dark) {
  auto* image = new ui::BufferedImage(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image->setPixel(x, y, ((x / (size / 4)) + (y / (size / 4))) % 2 ? dark : light);
    }
  }
  return image;
}

}  // namespace

SceneAssets::SceneAssets() {
  stripes = new ui::BufferedImage(12, 8);
  unsigned int const colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      // Alpha falls by 24 per row, from 255 in row 0 to 87 in row 7.
      unsigned int const alpha = 255 - static_cast<unsigned int>(y) * 24;
      // Each colour covers three columns: x / 3 maps columns 0 to 2 to the first colour and 9 to
      // 11 to the fourth.
      stripes->setPixel(x, y, (alpha << 24) | colours[x / 3]);
    }
  }
  ui::BufferedImage* base = checkerboard(8, 0xFFFFFFFF, 0xFF804000);
  ui::BufferedImage* doubled = checkerboard(16, 0xFFFFFFFF, 0xFF004080);
  knob = new ui::BaseMultiResolutionImage({base, doubled});
  util::release(base);
  util::release(doubled);
  serif = new ui::Font("Serif", ui::FONT_STYLE_BOLD, 14);
  digital = new ui::Font("Digital", ui::FONT_STYLE_PLAIN, 16);
}

SceneAssets::~SceneAssets() {
  util::release(stripes);
  util::release(knob);
  util::release(serif);
  util::release(digital);
}

void paintPrimitives(ui::Graphics& g, SceneAssets&) {
  ui::GraphicsState const saved(g);
  g.setColor(Color(0.1f, 0.1f, 0.15f));
  g.fillRect(0, 0, 128, 128);
  g.setColor(Color(0.9f, 0.3f, 0.2f));
  g.fillRect(4, 4, 30, 20);
  g.drawRect(40, 4, 30, 20);
  g.setColor(Color(0.2f, 0.8f, 0.3f, 0.7f));
  g.fillRoundRect(76, 4, 48, 20, 6, 6);
  g.drawRoundRect(4, 30, 40, 24, 8, 4);
  g.setColor(Color(0.3f, 0.5f, 1.0f));
  g.fillOval(50, 30, 30, 24);
  g.drawOval(86, 30, 36, 24);
  g.fillArc(4, 60, 36, 36, 30, 240);
  g.drawArc(44, 60, 36, 36, 90, 180);
  // A 450-degree sweep is more than a full turn.
  g.fillArc(84, 60, 36, 36, -45, 450);
  int const xs[] = {8, 40, 24};
  int const ys[] = {124, 124, 100};
  g.setColor(Color(1.0f, 0.8f, 0.1f));
  g.fillPolygon(xs, ys, 3);
  float const fx[] = {48.5f, 80.5f, 72.5f, 56.5f};
  float const fy[] = {100.5f, 104.5f, 124.5f, 120.5f};
  g.drawPolygon(fx, fy, 4);
  g.setLineWidth(3);
  // The 3-unit polyline runs along the filled triangle's points.
  g.drawPolyline(xs, ys, 3);
  // Smoothing goes off for two crossing lines, one with whole and one with half-unit endpoints,
  // and the restore turns it back on.
  g.setLineSmoothingEnabled(false);
  g.setColor(Color(0.9f, 0.9f, 0.9f));
  g.drawLine(88, 100, 124, 124);
  g.drawLine(88.5f, 124.5f, 124.5f, 100.5f);
  g.setLineWidth(1);
  g.drawPolyline(fx, fy, 4);
  saved.restore(g);
}

void paintStateChanges(ui::Graphics& g, SceneAssets&) {
  ui::GraphicsState const saved(g);
  g.setPaintPattern(ui::Gradient(0, 0, Color(0.2f, 0.0f, 0.4f), 0, 128, Color(0.0f, 0.3f, 0.3f)));
  g.fillRect(0, 0, 128, 128);
  g.setClip(16, 16, 96, 96);
  g.setClipEnabled(true);
  g.clipRect(8, 24, 112, 64);
  g.setColor(Color(1.0f, 0.5f, 0.0f, 0.6f));
  g.fillOval(0, 0, 128, 128);
  // ONE, ONE adds the green to what lies beneath.
  g.setBlendFactors(ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ONE);
  g.setColor(Color(0.0f, 0.4f, 0.0f));
  g.fillRect(40, 40, 48, 48);
  // ONE, ZERO replaces the destination, and the mask keeps its red channel, so only green, blue
  // and alpha take the yellow.
  g.setBlendFactors(ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ZERO);
  g.setColorMask(false, true, true, true);
  g.setColor(Color(1.0f, 1.0f, 0.0f, 0.3f));
  g.fillRect(20, 50, 30, 30);
  g.setColorMask(true, true, true, true);
  // Standard alpha blending returns before the transformed square.
  g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  g.setClipEnabled(false);
  // When g is no Graphics2d, the square spans the origin and only its lower right quarter falls
  // inside the scene.
  if (auto* g2d = dynamic_cast<ui::Graphics2d*>(&g)) {
    // The calls concatenate, so the square is scaled, then rotated, then moved to (96, 96).
    g2d->translate(96, 96);
    g2d->transform(ui::AffineTransform::getRotateInstance(30));
    g2d->transform(ui::AffineTransform::getScaleInstance(1.5, 0.75));
  }
  g.setColor(Color(0.9f, 0.9f, 1.0f, 0.8f));
  g.fillRect(-10, -10, 20, 20);
  g.setLineWidth(2);
  g.drawRect(-14, -14, 28, 28);
  saved.restore(g);
}

void paintText(ui::Graphics& g, SceneAssets& assets) {
  ui::GraphicsState const saved(g);
  g.setColor(Color(1.0f, 1.0f, 1.0f));
  g.fillRect(0, 0, 128, 128);
  g.setColor(Color(0.0f, 0.0f, 0.0f));
  g.drawString("Sans 12 -23.0", 2, 2);
  // Laid out by measuring, which a recording asks of its reference graphics.
  int const width = g.getFontMetrics().stringWidth("LUFS ");
  g.drawString("LUFS ", 2.0f, 18.0f);
  g.setColor(Color(0.8f, 0.0f, 0.0f));
  // The width includes the trailing space of "LUFS ".
  g.drawString("-14", 2 + width, 18);
  g.setFont(assets.serif);
  g.setColor(Color(0.0f, 0.2f, 0.6f));
  g.drawString("Serif Bold", 2, 34);
  g.setFont(assets.digital);
  g.setColor(Color(0.0f, 0.5f, 0.0f));
  g.drawString("-18.5", 2, 56);
  ui::LineMetrics const line = g.getLineMetrics();
  g.setColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
  // The rule sits ascent plus leading below 56, with the offset truncated to whole units.
  g.fillRect(2, 56 + static_cast<int>(line.getAscent() + line.getLeading()), 80, 1);
  // The 40 x 40 clip cuts the text at x 42 and y 124.
  g.setClip(2, 84, 40, 40);
  g.setClipEnabled(true);
  g.setFont(assets.serif);
  g.setColor(Color(0.0f, 0.0f, 0.0f));
  g.drawString("clipped text", 2, 90);
  saved.restore(g);
}

void paintImages(ui::Graphics& g, SceneAssets& assets) {
  ui::GraphicsState const saved(g);
  g.setColor(Color(0.25f, 0.25f, 0.25f));
  g.fillRect(0, 0, 128, 128);
  // At its natural 12 x 8, then squeezed to 6 x 8 with the same source.
  g.drawImage(assets.stripes, 4, 4);
  g.drawImage(assets.stripes, 20, 4, 6, 8);
  // The source is the whole 12 x 8 image, and the destination corners span 48 x 32, four times its
  // size.
  g.drawImage(assets.stripes, 30, 4, 78, 36, 0, 0, 12, 8);
  g.setColorModulateEnabled(true);
  g.setColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  // The same 48 x 32 copy, modulated by white at half alpha.
  g.drawImage(assets.stripes, 4, 40, 52, 72, 0, 0, 12, 8);
  g.setPaintPattern(ui::Gradient(60, 0, Color(1.0f, 0.2f, 0.2f), 124, 0, Color(0.2f, 0.2f, 1.0f)));
  // The 8 x 8 source is stretched over 64 x 64 under the gradient.
  g.drawImage(assets.knob, 60, 40, 124, 104, 0, 0, 8, 8);
  g.setColorModulateEnabled(false);
  g.drawImage(assets.knob, 4, 80);
  g.drawImage(assets.knob, 16, 80, 40, 104, 0, 0, 8, 8);
  // Filled with the gradient, which nothing since has replaced.
  g.fillRect(4, 110, 120, 14);
  saved.restore(g);
}

}  // namespace test
