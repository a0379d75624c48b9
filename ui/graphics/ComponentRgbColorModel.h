#pragma once

#include "ui/graphics/ColorModel.h"

namespace ui {

// One storage element per component, in the order red, green, blue, alpha. Encoding clamps
// each component to what its element can hold.
class ComponentRgbColorModel : public ColorModel {
 public:
  explicit ComponentRgbColorModel(ColorSpace* colorSpace,
                                  ColorModelStorage storage = COLOR_MODEL_STORAGE_UNSIGNED_BYTE,
                                  bool hasAlpha = true);

  void decode(void const* pixel, float* components) const override;
  void encode(float const* components, void* pixel) const override;
  unsigned int getComponentSize(int component) const override;
};

}  // namespace ui
