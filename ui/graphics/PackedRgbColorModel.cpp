/*
 * Reads and writes pixels packed into one 8-, 16- or 32-bit integer, with each component in its
 * own bit mask. The constructor turns each mask into a shift, a bit count, a scale and an offset.
 * decode extracts and scales each field, and encode reverses this with rounding. readElement and
 * writeElement pick the integer width from the storage.
 */
#include "ui/graphics/PackedRgbColorModel.h"

#include <bit>
#include <cmath>
#include <typeinfo>

#include "ui/graphics/LinearRgbColorSpace.h"
#include "ui/graphics/detail/PixelAccess.h"

namespace ui {

using detail::loadElement;
using detail::storeElement;

PackedRgbColorModel::PackedRgbColorModel(ColorSpace* colorSpace, ColorModelStorage storage,
                                         unsigned int redMask, unsigned int greenMask, unsigned int blueMask,
                                         unsigned int alphaMask, bool hasAlpha)
    : ColorModel(colorSpace, storage, hasAlpha ? 4 : 3, getStorageSize(storage) * 8, hasAlpha),
      masks_{redMask, greenMask, blueMask, hasAlpha ? alphaMask : 0} {
  for (int i = 0; i < 4; ++i) {
    // A component without bits decodes to its offset and encodes nothing.
    if (masks_[i] == 0) {
      continue;
    }
    // For mask 0x0000FF00 this gives shift 8, size 8 and maximum 255.
    shifts_[i] = static_cast<unsigned int>(std::countr_zero(masks_[i]));
    sizes_[i] = static_cast<unsigned int>(std::popcount(masks_[i]));
    float const maximum = static_cast<float>(masks_[i] >> shifts_[i]);
    if (i < 3) {
      // Colour fields span the colour space's range: in a 0 to 1 space, red 255 decodes to 1 and
      // 128 to about 0.502. Alpha uses 1/maximum alone.
      scales_[i] = (colorSpace->getMaxValue(i) - colorSpace->getMinValue(i)) / maximum;
      offsets_[i] = colorSpace->getMinValue(i);
    } else {
      scales_[i] = 1 / maximum;
    }
  }
}

util::Ref<PackedRgbColorModel> PackedRgbColorModel::createArgb(bool hasAlpha) {
  auto const space = util::Ref<ColorSpace>::adopt(new LinearRgbColorSpace());
  return util::Ref<PackedRgbColorModel>::adopt(
      new PackedRgbColorModel(space.get(), COLOR_MODEL_STORAGE_UNSIGNED_INT, 0x00FF0000, 0x0000FF00,
                              0x000000FF, 0xFF000000, hasAlpha));
}

unsigned int PackedRgbColorModel::readElement(void const* pixel) const {
  switch (getStorageSize(getStorage())) {
    case 4:
      return loadElement<std::uint32_t>(pixel);
    case 2:
      return loadElement<std::uint16_t>(pixel);
    default:
      // Any storage size other than 4 or 2 is read as a single byte.
      return loadElement<std::uint8_t>(pixel);
  }
}

void PackedRgbColorModel::writeElement(unsigned int element, void* pixel) const {
  switch (getStorageSize(getStorage())) {
    case 4:
      storeElement(pixel, static_cast<std::uint32_t>(element));
      return;
    case 2:
      storeElement(pixel, static_cast<std::uint16_t>(element));
      return;
    default:
      storeElement(pixel, static_cast<std::uint8_t>(element));
      return;
  }
}

void PackedRgbColorModel::decode(void const* pixel, float* components) const {
  unsigned int const element = readElement(pixel);
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    components[i] = static_cast<float>((element & masks_[i]) >> shifts_[i]) * scales_[i] + offsets_[i];
  }
}

void PackedRgbColorModel::encode(float const* components, void* pixel) const {
  unsigned int element = 0;
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    if (masks_[i] == 0) {
      continue;
    }
    auto const value = detail::truncateClamped(
        std::round((static_cast<double>(components[i]) - offsets_[i]) / scales_[i]), INT32_MIN, INT32_MAX);
    element |= (static_cast<unsigned int>(value) << shifts_[i]) & masks_[i];
  }
  writeElement(element, pixel);
}

bool PackedRgbColorModel::isArgb() const {
  // Matches exactly the layout that createArgb builds. typeid rejects subclasses of
  // LinearRgbColorSpace. OglImageCache tests this to upload the words directly.
  return getStorage() == COLOR_MODEL_STORAGE_UNSIGNED_INT && masks_[0] == 0x00FF0000 && masks_[1] == 0x0000FF00 &&
         masks_[2] == 0x000000FF && masks_[3] == (hasAlpha() ? 0xFF000000 : 0) &&
         getColorSpace() != nullptr && typeid(*getColorSpace()) == typeid(LinearRgbColorSpace);
}

unsigned int PackedRgbColorModel::getComponentSize(int component) const {
  // Components outside 0 to 3 report 0 bits.
  return component >= 0 && component < 4 ? sizes_[component] : 0;
}

}  // namespace ui
