#pragma once

#include "ui/core/Truncate.h"

namespace ui {

// A size in logical units.
class Dimension {
 public:
  static constexpr double MAX_WIDTH = 1000000;
  static constexpr double MAX_HEIGHT = 1000000;

  Dimension() = default;
  Dimension(double width, double height) : width(width), height(height) {}

  // Integer accessors truncate toward zero (truncateToInt).
  int getWidth() const { return truncateToInt(width); }
  int getHeight() const { return truncateToInt(height); }

  void setSize(double newWidth, double newHeight) {
    width = newWidth;
    height = newHeight;
  }

  bool operator==(Dimension const&) const = default;

  double width = 0;
  double height = 0;
};

}  // namespace ui
