#pragma once

#include "ui/graphics/ColorModel.h"
#include "util/Ref.h"

namespace ui {

// All components packed into one storage element by bit masks. Components are rounded to the
// nearest step, so that an 8-bit value read and written again stays the same; out-of-range
// components are masked, not clamped.
class PackedRgbColorModel : public ColorModel {
 public:
  PackedRgbColorModel(ColorSpace* colorSpace, ColorModelStorage storage, unsigned int redMask,
                      unsigned int greenMask, unsigned int blueMask, unsigned int alphaMask, bool hasAlpha);

  // 0xAARRGGBB in unsigned ints over a new linear RGB space.
  static util::Ref<PackedRgbColorModel> createArgb(bool hasAlpha);

  void decode(void const* pixel, float* components) const override;
  void encode(float const* components, void* pixel) const override;
  unsigned int getComponentSize(int component) const override;

  // Whether pixels are 0xAARRGGBB words (0x00RRGGBB without alpha) of a linear RGB space, as
  // createArgb makes them: such pixels are their own 8-bit sRGBA and can be copied as they stand.
  bool isArgb() const;
  unsigned int getRedMask() const { return masks_[0]; }
  unsigned int getGreenMask() const { return masks_[1]; }
  unsigned int getBlueMask() const { return masks_[2]; }
  unsigned int getAlphaMask() const { return masks_[3]; }

 private:
  unsigned int readElement(void const* pixel) const;
  void writeElement(unsigned int element, void* pixel) const;

  unsigned int masks_[4];
  unsigned int shifts_[4] = {};
  unsigned int sizes_[4] = {};
  float scales_[4] = {};
  float offsets_[4] = {};
};

}  // namespace ui
