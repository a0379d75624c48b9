/*
 * Creates a colour space from a type code: PYCC and sRGB give null, and every other type gives a
 * linear RGB space.
 */
#include "ui/graphics/ColorSpace.h"

#include "ui/graphics/LinearRgbColorSpace.h"

namespace ui {

util::Ref<ColorSpace> ColorSpace::create(ColorSpaceType type) {
  if (type == COLOR_SPACE_TYPE_PYCC || type == COLOR_SPACE_TYPE_SRGB) {
    return nullptr;
  }
  return util::Ref<ColorSpace>::adopt(new LinearRgbColorSpace());
}

}  // namespace ui
