/*
 * Stores RGB components, plus alpha when requested, as consecutive elements of a single storage
 * type, and converts each element between the stored value and a float. The constructor works out
 * the component count and the pixel size in bits from the alpha flag and the element size. decode
 * and encode step through the pixel one element size at a time and hand each element to
 * decodeElement or encodeElement.
 */
#include "ui/graphics/ComponentRgbColorModel.h"

#include "ui/graphics/detail/PixelAccess.h"

namespace ui {

using detail::loadElement;
using detail::storeElement;
using detail::truncateClamped;

namespace {

// Three colour components, and a fourth for alpha.
unsigned int componentCountFor(bool hasAlpha) {
  return hasAlpha ? 4 : 3;
}

// Signed integers are divided by their positive maximum, so the most negative value lands just
// below -1 (int8 -128 gives about -1.008). Unsigned integers map 0..max onto 0..1 (uint8 128 gives
// about 0.502), and floats are read unchanged.
float decodeElement(ColorModelStorage storage, unsigned char const* element) {
  switch (storage) {
    case COLOR_MODEL_STORAGE_BYTE:
      return loadElement<std::int8_t>(element) / 127.0f;
    case COLOR_MODEL_STORAGE_SHORT:
      return loadElement<std::int16_t>(element) / 32767.0f;
    case COLOR_MODEL_STORAGE_INT:
      // The scaling by 2^-31 happens in double before narrowing to float; for example, 2^30
      // decodes to 0.5.
      return static_cast<float>(loadElement<std::int32_t>(element) * 0x1p-31);
    case COLOR_MODEL_STORAGE_UNSIGNED_BYTE:
      return loadElement<std::uint8_t>(element) / 255.0f;
    case COLOR_MODEL_STORAGE_UNSIGNED_SHORT:
      return loadElement<std::uint16_t>(element) / 65535.0f;
    case COLOR_MODEL_STORAGE_UNSIGNED_INT:
      return static_cast<float>(loadElement<std::uint32_t>(element) * 0x1p-32);
    case COLOR_MODEL_STORAGE_FLOAT:
      return loadElement<float>(element);
  }
  // Reached only when the storage value is not one of the enum's cases.
  return 0;
}

// Reverses decodeElement's scaling. For integer types the scaled value goes through
// truncateClamped, with the element type's limits as the bounds, before the cast.
void encodeElement(ColorModelStorage storage, double value, unsigned char* element) {
  switch (storage) {
    case COLOR_MODEL_STORAGE_BYTE:
      storeElement(element, static_cast<std::int8_t>(truncateClamped(value * 127, INT8_MIN, INT8_MAX)));
      return;
    case COLOR_MODEL_STORAGE_SHORT:
      storeElement(element, static_cast<std::int16_t>(truncateClamped(value * 32767, INT16_MIN, INT16_MAX)));
      return;
    case COLOR_MODEL_STORAGE_INT:
      storeElement(element, static_cast<std::int32_t>(truncateClamped(value * 0x1p31, INT32_MIN, INT32_MAX)));
      return;
    case COLOR_MODEL_STORAGE_UNSIGNED_BYTE:
      storeElement(element, static_cast<std::uint8_t>(truncateClamped(value * 255, 0, UINT8_MAX)));
      return;
    case COLOR_MODEL_STORAGE_UNSIGNED_SHORT:
      storeElement(element, static_cast<std::uint16_t>(truncateClamped(value * 65535, 0, UINT16_MAX)));
      return;
    case COLOR_MODEL_STORAGE_UNSIGNED_INT:
      storeElement(element, static_cast<std::uint32_t>(truncateClamped(value * 0x1p32, 0, UINT32_MAX)));
      return;
    case COLOR_MODEL_STORAGE_FLOAT:
      storeElement(element, static_cast<float>(value));
      return;
  }
}

}  // namespace

// Pixel size is in bits. For example, unsigned short with alpha gives 4 components × 2 bytes × 8 =
// 64.
ComponentRgbColorModel::ComponentRgbColorModel(ColorSpace* colorSpace, ColorModelStorage storage,
                                               bool hasAlpha)
    : ColorModel(colorSpace, storage, componentCountFor(hasAlpha),
                 componentCountFor(hasAlpha) * getStorageSize(storage) * 8, hasAlpha) {}

// Component i starts i element sizes into the pixel, and `components` must have room for
// getComponentCount() floats.
void ComponentRgbColorModel::decode(void const* pixel, float* components) const {
  auto const* bytes = static_cast<unsigned char const*>(pixel);
  unsigned int const size = getStorageSize(getStorage());
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    components[i] = decodeElement(getStorage(), bytes + i * size);
  }
}

void ComponentRgbColorModel::encode(float const* components, void* pixel) const {
  auto* bytes = static_cast<unsigned char*>(pixel);
  unsigned int const size = getStorageSize(getStorage());
  for (unsigned int i = 0; i < getComponentCount(); ++i) {
    encodeElement(getStorage(), components[i], bytes + i * size);
  }
}

// Every component uses the same storage type, so the index is ignored.
unsigned int ComponentRgbColorModel::getComponentSize(int) const {
  return getStorageSize(getStorage()) * 8;
}

}  // namespace ui
