#include "ui/core/Rectangle.h"

#include <algorithm>

namespace ui {

bool Rectangle::contains(double px, double py) const {
  return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool Rectangle::intersects(Rectangle const& r) const {
  return std::min(r.x + r.width, x + width) - std::max(r.x, x) > 0 &&
         std::min(r.y + r.height, y + height) - std::max(r.y, y) > 0;
}

Rectangle Rectangle::getIntersection(Rectangle const& r) const {
  double const left = std::max(x, r.x);
  double const top = std::max(y, r.y);
  double const right = std::min(x + width, r.x + r.width);
  double const bottom = std::min(y + height, r.y + r.height);
  return Rectangle(left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0));
}

Rectangle Rectangle::getUnion(Rectangle const& r) const {
  double const left = std::min(x, r.x);
  double const top = std::min(y, r.y);
  double const right = std::max(x + width, r.x + r.width);
  double const bottom = std::max(y + height, r.y + r.height);
  return Rectangle(left, top, right - left, bottom - top);
}

void Rectangle::add(double px, double py) {
  if (width < 0 || height < 0) {
    setBounds(px, py, 0, 0);
    return;
  }
  double const left = std::min(x, px);
  double const top = std::min(y, py);
  double const right = std::max(x + width, px);
  double const bottom = std::max(y + height, py);
  setBounds(left, top, right - left, bottom - top);
}

void Rectangle::grow(double dw, double dh) {
  x -= dw / 2;
  y -= dh / 2;
  width += dw;
  height += dh;
}

void Rectangle::setBounds(double newX, double newY, double newWidth, double newHeight) {
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
}

}  // namespace ui
