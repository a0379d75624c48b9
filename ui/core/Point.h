#pragma once

#include "ui/core/Truncate.h"

namespace ui {

// A position in logical units, y growing downwards.
class Point {
 public:
  Point() = default;
  Point(double x, double y) : x(x), y(y) {}

  // Integer accessors truncate toward zero (truncateToInt).
  int getX() const { return truncateToInt(x); }
  int getY() const { return truncateToInt(y); }

  void setLocation(double newX, double newY) {
    x = newX;
    y = newY;
  }
  void translate(double dx, double dy) {
    x += dx;
    y += dy;
  }
  void translate(int dx, int dy) { translate(static_cast<double>(dx), static_cast<double>(dy)); }

  bool operator==(Point const&) const = default;

  double x = 0;
  double y = 0;
};

}  // namespace ui
