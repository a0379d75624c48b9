#include "tools/uidemo/DemoComponents.h"

#include <cmath>

#include "ui/graphics/Font.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/Graphics.h"

namespace uidemo {

ui::Insets FrameBorder::getBorderInsets(ui::Component const&) const {
  int const inset = 1 + padding_;
  return ui::Insets(inset, inset, inset, inset);
}

void FrameBorder::paintBorder(ui::Component const&, ui::Graphics& g, int x, int y, int width, int height) {
  g.setColor(color_);
  // Outlines cover the pixel to the right of and below their edges: one less keeps it inside.
  g.drawRect(x, y, width - 1, height - 1);
}

Swatch::Swatch(char const* name, ui::Color const& color, int width, int height) {
  setName(name);
  setBackgroundColor(color);
  setPreferredSize(width, height);
  setMinimumSize(width, height);
}

void Swatch::paintComponent(ui::Graphics& g) {
  g.setColor(getBackgroundColor());
  g.fillRoundRect(0, 0, getWidth(), getHeight(), 8, 8);
}

Caption::Caption(char const* name, char const* text) : text_(text) {
  setName(name);
  setOpaque(false);
  ui::FontMetrics const metrics = getFontMetrics(*getFont());
  setPreferredSize(metrics.stringWidth(text) + 8, metrics.getHeight() + 6);
}

void Caption::paintComponent(ui::Graphics& g) {
  ui::FontMetrics const metrics = getFontMetrics(*getFont());
  g.setFont(getFont());
  g.setColor(getForegroundColor());
  // The string's position is the top of its line box.
  g.drawString(text_.c_str(), 4, (getHeight() - metrics.getHeight()) / 2);
}

void KnobIcon::paint(ui::Graphics& g, int x, int y) {
  float const radius = 0.5f * static_cast<float>(size_);
  float const cx = static_cast<float>(x) + radius;
  float const cy = static_cast<float>(y) + radius;
  g.setColor(ui::Color(0.97f, 0.97f, 0.97f));
  g.fillOval(x, y, size_, size_);
  g.setColor(ui::Color(0.54f, 0.54f, 0.54f));
  g.drawOval(x, y, size_ - 1, size_ - 1);
  // The pointer runs from half way out to near the rim; screen y grows downwards.
  float const radians = angle_ * 3.14159265f / 180.0f;
  float const dx = std::cos(radians);
  float const dy = -std::sin(radians);
  g.setColor(enabled_ ? ui::Color(0.22f, 0.45f, 0.86f) : ui::Color(0.72f, 0.72f, 0.72f));
  g.setLineWidth(2);
  g.drawLine(cx + 0.35f * radius * dx, cy + 0.35f * radius * dy, cx + 0.8f * radius * dx, cy + 0.8f * radius * dy);
  g.setLineWidth(1);
}

}  // namespace uidemo
