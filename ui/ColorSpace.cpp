#include "ui/ColorSpace.h"

#include "ui/LinearRgbColorSpace.h"

namespace ui {

ColorSpace* ColorSpace::getInstance(ColorSpaceType type) {
  if (type == COLOR_SPACE_TYPE_PYCC || type == COLOR_SPACE_TYPE_SRGB) {
    return nullptr;
  }
  return new LinearRgbColorSpace();
}

}  // namespace ui
