#pragma once

#include "ui/graphics/Graphics2d.h"

namespace ui {

// Supplies every convenience overload in terms of the primitive operations, so that drawing
// and recording see the same primitive calls.
class AbstractGraphics : public Graphics2d {
 public:
  void clipRect(int x, int y, int width, int height) final;
  void drawImage(Image* image, int x, int y) final;
  void drawImage(Image* image, int x, int y, int width, int height) final;
  using Graphics::drawImage;
  void drawLine(int x1, int y1, int x2, int y2) final;
  using Graphics::drawLine;
  void drawOval(int x, int y, int width, int height) final { drawArc(x, y, width, height, 0, 360); }
  void drawString(char const* s, int x, int y) final;
  using Graphics::drawString;
  void fillOval(int x, int y, int width, int height) final { fillArc(x, y, width, height, 0, 360); }
  FontMetrics getFontMetrics() final;
  using Graphics::getFontMetrics;
  LineMetrics getLineMetrics() final;
  using Graphics::getLineMetrics;
  Rectangle getStringBounds(char const* s) final { return getStringBounds(getFont(), s); }
  using Graphics::getStringBounds;
  bool hitClip(int x, int y, int width, int height) const final;
  void setClip(int x, int y, int width, int height) final { setClip(Rectangle(x, y, width, height)); }
  using Graphics::setClip;
  void setColor(Color const& color) final { setPaintPattern(color); }
  void translate(int dx, int dy) final { translate(static_cast<float>(dx), static_cast<float>(dy)); }
  void translate(float dx, float dy) final;
  void transform(AffineTransform const& transform) final;

 protected:
  // The clip is kept in root logical coordinates: user space under the user transform
  // without the device scale, i.e. inverse(device) · current.
  static Rectangle toRootClip(Rectangle const& userClip, AffineTransform const& device,
                              AffineTransform const& current);
  static Rectangle toUserClip(Rectangle const& rootClip, AffineTransform const& device,
                              AffineTransform const& current);
  // The axis-aligned bounding box of the rectangle's four corners under `t`.
  static Rectangle transformBounds(AffineTransform const& t, Rectangle const& r);
};

}  // namespace ui
