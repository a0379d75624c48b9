/*
 * Implements the integer and shorthand overloads of the graphics interface by forwarding them to
 * the float, rectangle or full-argument primitives that a concrete subclass supplies. It also
 * provides the helpers that convert clip rectangles between user space and root logical space.
 */
#include "ui/graphics/AbstractGraphics.h"

#include <algorithm>

#include "ui/graphics/Font.h"
#include "ui/graphics/Image.h"

namespace ui {

void AbstractGraphics::clipRect(int x, int y, int width, int height) {
  Rectangle const r(x, y, width, height);
  // With clipping off, the rectangle becomes the clip as given; with clipping on, it narrows the
  // present clip bounds.
  setClip(isClipEnabled() ? getClipBounds().getIntersection(r) : r);
}

void AbstractGraphics::drawImage(Image* image, int x, int y) {
  if (image) {
    drawImage(image, x, y, image->getWidth(), image->getHeight());
  }
}

void AbstractGraphics::drawImage(Image* image, int x, int y, int width, int height) {
  if (width < 0 || height < 0) {
    return;
  }
  // The destination runs from (x, y) to (x + width, y + height) and the source from the image
  // origin over the same size; e.g. width 10 at x 5 maps source 0–10 to 5–15.
  drawImage(image, x, y, x + width, y + height, 0, 0, width, height);
}

void AbstractGraphics::drawLine(int x1, int y1, int x2, int y2) {
  drawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

void AbstractGraphics::drawString(char const* s, int x, int y) {
  drawString(s, static_cast<float>(x), static_cast<float>(y));
}

FontMetrics AbstractGraphics::getFontMetrics() {
  Font* font = getFont();
  return font ? getFontMetrics(*font) : FontMetrics();
}

LineMetrics AbstractGraphics::getLineMetrics() {
  Font* font = getFont();
  return font ? getLineMetrics(*font) : LineMetrics();
}

bool AbstractGraphics::hitClip(int x, int y, int width, int height) const {
  return getClipBounds().intersects(Rectangle(x, y, width, height));
}

void AbstractGraphics::translate(float dx, float dy) {
  transform(AffineTransform::getTranslateInstance(dx, dy));
}

void AbstractGraphics::transform(AffineTransform const& t) {
  AffineTransform combined = getTransform();
  // The combined transform is current · t, so t acts on user coordinates before the existing
  // transform does.
  combined.concatenate(t);
  setTransform(combined);
}

Rectangle AbstractGraphics::transformBounds(AffineTransform const& t, Rectangle const& r) {
  // Example: a 2x scale of (1, 1, 2, 2) gives corners (2, 2) to (6, 6) and the box (2, 2, 4, 4);
  // under a rotation the box is larger than the rectangle.
  Point corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  t.transform(corners, 0, corners, 0, 4);
  double left = corners[0].x;
  double top = corners[0].y;
  double right = left;
  double bottom = top;
  for (Point const& p : corners) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  return Rectangle(left, top, right - left, bottom - top);
}

Rectangle AbstractGraphics::toRootClip(Rectangle const& userClip, AffineTransform const& device,
                                       AffineTransform const& current) {
  AffineTransform userToRoot = device.createInverse();
  userToRoot.concatenate(current);
  return transformBounds(userToRoot, userClip);
}

Rectangle AbstractGraphics::toUserClip(Rectangle const& rootClip, AffineTransform const& device,
                                       AffineTransform const& current) {
  AffineTransform userToRoot = device.createInverse();
  userToRoot.concatenate(current);
  // Inverse of the root mapping; because both directions take bounding boxes, a rotated clip can
  // grow on each round trip.
  return transformBounds(userToRoot.createInverse(), rootClip);
}

}  // namespace ui
