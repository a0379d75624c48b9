#pragma once

#include "ui/graphics/ColorSpace.h"

namespace ui {

// Red, green and blue from 0 to 1, taken as sRGB without a transfer curve. There is no
// conversion to or from CIE XYZ: those leave their output as it was.
class LinearRgbColorSpace : public ColorSpace {
 public:
  LinearRgbColorSpace() : ColorSpace(COLOR_SPACE_GROUP_RGB, 3) {}

  void convertFromCiexyz(float const*, float*) const override {}
  void convertFromSrgb(float const* rgb, float* components) const override;
  float getMaxValue(int) const override { return 1; }
  float getMinValue(int) const override { return 0; }
  // "R", "G", "B"; any other index is "R".
  char const* getName(int component) const override;
  void convertToCiexyz(float const*, float*) const override {}
  void convertToSrgb(float const* components, float* rgb) const override;
};

}  // namespace ui
