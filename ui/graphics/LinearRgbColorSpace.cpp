/*
 * Copies the three components unchanged in both sRGB directions, and names components by index.
 */
#include "ui/graphics/LinearRgbColorSpace.h"

namespace ui {

void LinearRgbColorSpace::convertFromSrgb(float const* rgb, float* components) const {
  for (int i = 0; i < 3; ++i) {
    components[i] = rgb[i];
  }
}

// Index 0 and any out-of-range index, negative ones included, give "R".
char const* LinearRgbColorSpace::getName(int component) const {
  switch (component) {
    case 1:
      return "G";
    case 2:
      return "B";
    default:
      return "R";
  }
}

void LinearRgbColorSpace::convertToSrgb(float const* components, float* rgb) const {
  for (int i = 0; i < 3; ++i) {
    rgb[i] = components[i];
  }
}

}  // namespace ui
