#pragma once

#include "ui/core/Dimension.h"
#include "ui/core/Point.h"
#include "ui/core/Truncate.h"

namespace ui {

// An axis-aligned rectangle in logical units: origin (x, y) and size (width, height).
class Rectangle {
 public:
  Rectangle() = default;
  Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}
  Rectangle(int x, int y, int width, int height)
      : Rectangle(static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height)) {}

  // Integer accessors truncate toward zero (truncateToInt).
  int getX() const { return truncateToInt(x); }
  int getY() const { return truncateToInt(y); }
  int getWidth() const { return truncateToInt(width); }
  int getHeight() const { return truncateToInt(height); }
  Dimension getSize() const { return Dimension(width, height); }

  // Both edges count as inside.
  bool contains(double px, double py) const;
  bool contains(int px, int py) const { return contains(static_cast<double>(px), static_cast<double>(py)); }
  bool contains(Point const& p) const { return contains(p.x, p.y); }

  // Rectangles that only touch do not intersect.
  bool intersects(Rectangle const& r) const;
  // Never negative in size; disjoint rectangles give an empty result.
  Rectangle getIntersection(Rectangle const& r) const;
  Rectangle getUnion(Rectangle const& r) const;

  // Grows to include the point; a rectangle with a negative size becomes the point itself.
  void add(double px, double py);
  void add(Point const& p) { add(p.x, p.y); }

  // Grows around the centre.
  void grow(double dw, double dh);
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Scales the origin only.
  void scale(double sx, double sy) {
    x *= sx;
    y *= sy;
  }

  void setBounds(double newX, double newY, double newWidth, double newHeight);
  void setLocation(double newX, double newY) {
    x = newX;
    y = newY;
  }
  void setLocation(Point const& p) { setLocation(p.x, p.y); }
  void setSize(double newWidth, double newHeight) {
    width = newWidth;
    height = newHeight;
  }
  void setSize(Dimension const& d) { setSize(d.width, d.height); }
  void translate(double dx, double dy) {
    x += dx;
    y += dy;
  }

  bool operator==(Rectangle const&) const = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace ui
