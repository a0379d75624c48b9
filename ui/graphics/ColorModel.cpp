/*
 * Implements the conversions shared by all color models on top of each subclass's decode and
 * encode of raw components. Colors pass through the model's color space to and from sRGB, and
 * alpha is taken as the last component when the model has one.
 */
#include "ui/graphics/ColorModel.h"

namespace ui {

// Bytes per component for each storage kind; a value outside the enum gives 1.
unsigned int getStorageSize(ColorModelStorage storage) {
  switch (storage) {
    case COLOR_MODEL_STORAGE_BYTE:
    case COLOR_MODEL_STORAGE_UNSIGNED_BYTE:
      return 1;
    case COLOR_MODEL_STORAGE_SHORT:
    case COLOR_MODEL_STORAGE_UNSIGNED_SHORT:
      return 2;
    case COLOR_MODEL_STORAGE_FLOAT:
    case COLOR_MODEL_STORAGE_INT:
    case COLOR_MODEL_STORAGE_UNSIGNED_INT:
      return 4;
  }
  return 1;
}

ColorModel::ColorModel(ColorSpace* colorSpace, ColorModelStorage storage, unsigned int componentCount,
                       unsigned int pixelSize, bool hasAlpha)
    : colorSpace_(colorSpace),
      storage_(storage),
      componentCount_(componentCount),
      pixelSize_(pixelSize),
      hasAlpha_(hasAlpha) {}

void ColorModel::decodeSrgba(void const* pixel, Color& out) const {
  // Zero-filled, so any component the decoder does not write reads as 0.
  float components[MAX_COMPONENTS] = {};
  decode(pixel, components);
  float rgb[3];
  colorSpace_->convertToSrgb(components, rgb);
  // Without alpha the result is opaque (1.0).
  out = Color(rgb[0], rgb[1], rgb[2], hasAlpha_ ? components[componentCount_ - 1] : 1.0f);
}

void ColorModel::encodeSrgba(Color const& color, void* pixel) const {
  float components[MAX_COMPONENTS] = {};
  colorSpace_->convertFromSrgb(color.getComponents(), components);
  if (hasAlpha_) {
    // Alpha overwrites the last component after the conversion, e.g. index 3 in a 4-component
    // model.
    components[componentCount_ - 1] = color.getAlpha();
  }
  encode(components, pixel);
}

float ColorModel::getSrgb(void const* pixel, int index) const {
  float components[MAX_COMPONENTS] = {};
  decode(pixel, components);
  float rgb[3];
  colorSpace_->convertToSrgb(components, rgb);
  return rgb[index];
}

float ColorModel::getRed(void const* pixel) const {
  return getSrgb(pixel, 0);
}
float ColorModel::getGreen(void const* pixel) const {
  return getSrgb(pixel, 1);
}
float ColorModel::getBlue(void const* pixel) const {
  return getSrgb(pixel, 2);
}

float ColorModel::getAlpha(void const* pixel) const {
  if (!hasAlpha_) {
    return 1;
  }
  return getComponent(pixel, static_cast<int>(componentCount_) - 1);
}

float ColorModel::getComponent(void const* pixel, int component) const {
  float components[MAX_COMPONENTS] = {};
  decode(pixel, components);
  // The pixel is decoded before the range check; an index outside 0 to count - 1 gives 0.
  if (component < 0 || component >= static_cast<int>(componentCount_)) {
    return 0;
  }
  return components[component];
}

}  // namespace ui
