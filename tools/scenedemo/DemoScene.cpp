#include "tools/scenedemo/DemoScene.h"

#include <cmath>

#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/GraphicsState.h"

namespace scenedemo {

using ui::Color;

namespace {

Color const kInk(0.92f, 0.92f, 0.95f);
Color const kAccent(1.0f, 0.6f, 0.15f);

// A colour wheel fading out towards its rim.
ui::BufferedImage* colourWheel(int size) {
  auto* image = new ui::BufferedImage(size, size);
  double const centre = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double const dx = x - centre;
      double const dy = y - centre;
      double const hue = std::atan2(dy, dx) / (2 * M_PI) + 0.5;
      double const distance = std::hypot(dx, dy) / centre;
      auto const channel = [&](double offset) {
        return static_cast<float>(0.5 + 0.5 * std::cos(2 * M_PI * (hue - offset)));
      };
      float const alpha = distance > 1 ? 0.0f : static_cast<float>(1 - distance * distance);
      image->setPixel(x, y, channel(0), channel(1 / 3.0), channel(2 / 3.0), alpha);
    }
  }
  return image;
}

// Fine lines that only the double-size variant can show.
ui::BufferedImage* grid(int size, int spacing, unsigned int line) {
  auto* image = new ui::BufferedImage(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image->setPixel(x, y, x % spacing == 0 || y % spacing == 0 ? line : 0xFF202830u);
    }
  }
  return image;
}

void caption(ui::Graphics& g, char const* text, int x, int y) {
  g.setColor(Color(0.6f, 0.6f, 0.65f));
  g.drawString(text, x, y);
}

void paintPrimitives(ui::Graphics& g) {
  caption(g, "Primitives", 10, 8);
  g.setColor(kAccent);
  g.fillRect(10, 28, 40, 28);
  g.drawRect(60, 28, 40, 28);
  g.fillRoundRect(110, 28, 40, 28, 8, 8);
  g.drawRoundRect(160, 28, 40, 28, 12, 6);
  g.setColor(Color(0.3f, 0.7f, 1.0f));
  g.fillOval(210, 28, 40, 28);
  g.drawOval(260, 28, 40, 28);
  g.fillArc(10, 66, 40, 40, 45, 270);
  g.drawArc(60, 66, 40, 40, 0, 180);
  int const xs[] = {110, 150, 130, 118};
  int const ys[] = {106, 96, 66, 90};
  g.setColor(Color(0.4f, 0.9f, 0.4f));
  g.fillPolygon(xs, ys, 4);
  float const fx[] = {160.5f, 200.5f, 185.5f};
  float const fy[] = {104.5f, 104.5f, 68.5f};
  g.drawPolygon(fx, fy, 3);
  float const wave[] = {0, 1, 0, -1, 0, 1, 0, -1, 0};
  float px[9];
  float py[9];
  for (int i = 0; i < 9; ++i) {
    px[i] = 210.0f + i * 11.0f;
    py[i] = 86.0f + wave[i] * 16.0f;
  }
  g.setColor(kInk);
  g.drawPolyline(px, py, 9);
  float widths[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    g.setLineWidth(widths[i]);
    g.setLineSmoothingEnabled(true);
    g.drawLine(10, 120 + i * 10, 140, 116 + i * 10);
    g.setLineSmoothingEnabled(false);
    g.drawLine(160, 120 + i * 10, 300, 116 + i * 10);
  }
  g.setLineWidth(1);
  g.setLineSmoothingEnabled(true);
}

void paintGradients(ui::Graphics& g) {
  caption(g, "Gradients and blending", 10, 154);
  g.setPaintPattern(ui::Gradient(10, 0, Color(0.9f, 0.1f, 0.2f), 150, 0, Color(0.1f, 0.3f, 0.9f)));
  g.fillRect(10, 174, 140, 24);
  g.setPaintPattern(ui::Gradient(0, 204, Color(1.0f, 1.0f, 1.0f), 0, 244, Color(0.0f, 0.0f, 0.0f, 0.0f)));
  g.fillRect(10, 204, 140, 40);
  g.setPaintPattern(ui::Gradient(160, 174, Color(0.2f, 0.9f, 0.5f), 300, 244, Color(0.9f, 0.9f, 0.1f)));
  g.fillRoundRect(160, 174, 140, 70, 10, 10);
  g.setColor(Color(1.0f, 0.0f, 0.4f, 0.5f));
  g.fillOval(200, 190, 60, 40);
}

void paintImages(ui::Graphics& g) {
  caption(g, "Images: own size, scaled, part, tinted, @2x", 10, 254);
  ui::BufferedImage* wheel = colourWheel(32);
  ui::BufferedImage* coarse = grid(24, 6, 0xFFFFC040u);
  ui::BufferedImage* fine = grid(48, 6, 0xFF40C0FFu);
  auto* variants = new ui::BaseMultiResolutionImage({coarse, fine});
  g.drawImage(wheel, 10, 276);
  g.drawImage(wheel, 50, 276, 114, 340, 0, 0, 32, 32);
  g.drawImage(wheel, 124, 276, 16, 16);
  g.setColorModulateEnabled(true);
  g.setColor(Color(0.4f, 1.0f, 0.4f, 0.6f));
  g.drawImage(wheel, 150, 276);
  g.setColorModulateEnabled(false);
  // At a backing scale of 2 the variant with the finer grid is drawn.
  g.drawImage(variants, 200, 276);
  g.drawImage(variants, 240, 276, 288, 324, 0, 0, 24, 24);
  util::release(variants);
  util::release(fine);
  util::release(coarse);
  util::release(wheel);
}

void paintText(ui::Graphics& g) {
  caption(g, "Built-in fonts", 330, 8);
  // The seven-segment faces have digits and few letters.
  char const* const digits = "-23.0 18:45";
  struct Face {
    char const* family;
    int style;
    char const* sample;
  };
  Face const faces[] = {
      {"Digital", 0, digits},
      {"Digital", 1, digits},
      {"Digital", 2, digits},
      {"Digital", 3, digits},
      {"Monospaced", 0, "Monospaced plain -23.0 LU"},
      {"Monospaced", 1, "Monospaced bold -23.0 LU"},
      {"Monospaced", 2, "Monospaced italic -23.0 LU"},
      {"Monospaced", 3, "Monospaced bold italic"},
      {"SansSerif", 0, "SansSerif plain -23.0 LUFS"},
      {"SansSerif", 1, "SansSerif bold -23.0 LUFS"},
      {"SansSerif", 2, "SansSerif italic -23.0 LUFS"},
      {"SansSerif", 3, "SansSerif bold italic"},
      {"Serif", 0, "Serif plain -23.0 LUFS"},
      {"Serif", 1, "Serif bold -23.0 LUFS"},
  };
  ui::Font* previous = g.getFont();
  util::retain(previous);
  int y = 28;
  for (Face const& face : faces) {
    auto* font = new ui::Font(face.family, face.style, 13);
    g.setFont(font);
    g.setColor(kInk);
    g.drawString(face.sample, 330, y);
    // The measured width, underlined at the baseline.
    ui::LineMetrics const line = g.getLineMetrics();
    g.setColor(Color(1.0f, 0.6f, 0.15f, 0.6f));
    g.fillRect(330, y + static_cast<int>(line.getAscent() + line.getLeading()),
               g.getFontMetrics().stringWidth(face.sample), 1);
    y += static_cast<int>(line.getHeight()) + 7;
    g.setFont(previous);
    util::release(font);
  }
  util::release(previous);
}

}  // namespace

void paintDemoScene(ui::Graphics& g) {
  ui::GraphicsState const saved(g);
  g.setPaintPattern(ui::Gradient(0, 0, Color(0.12f, 0.13f, 0.16f), 0, kHeight, Color(0.06f, 0.06f, 0.08f)));
  g.fillRect(0, 0, kWidth, kHeight);
  paintPrimitives(g);
  paintGradients(g);
  paintImages(g);
  paintText(g);
  saved.restore(g);
}

}  // namespace scenedemo
