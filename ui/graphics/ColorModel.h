#pragma once

#include "ui/color/Color.h"
#include "ui/graphics/ColorSpace.h"
#include "util/Ref.h"

namespace ui {

enum ColorModelStorage : int {
  COLOR_MODEL_STORAGE_BYTE = 0,
  COLOR_MODEL_STORAGE_FLOAT = 1,
  COLOR_MODEL_STORAGE_INT = 2,
  COLOR_MODEL_STORAGE_SHORT = 3,
  COLOR_MODEL_STORAGE_UNSIGNED_BYTE = 4,
  COLOR_MODEL_STORAGE_UNSIGNED_INT = 5,
  COLOR_MODEL_STORAGE_UNSIGNED_SHORT = 6,
};

// Bytes of one storage element.
unsigned int getStorageSize(ColorModelStorage storage);

// How a pixel's bytes hold the components of a colour space, plus alpha when present.
// Components are floats; alpha is always the last one.
class ColorModel : public Object {
 public:
  static constexpr unsigned int MAX_COMPONENTS = 4;

  // `pixel` need not be aligned.
  virtual void decode(void const* pixel, float* components) const = 0;
  virtual void encode(float const* components, void* pixel) const = 0;
  // Bits per component.
  virtual unsigned int getComponentSize(int component) const = 0;

  ColorSpace* getColorSpace() const { return colorSpace_.get(); }
  ColorModelStorage getStorage() const { return storage_; }
  unsigned int getComponentCount() const { return componentCount_; }
  unsigned int getColorComponentCount() const { return componentCount_ - (hasAlpha_ ? 1 : 0); }
  unsigned int getPixelSize() const { return pixelSize_; }
  unsigned int getPixelSizeInBytes() const { return pixelSize_ / 8; }
  bool hasAlpha() const { return hasAlpha_; }

  void decodeSrgba(void const* pixel, Color& out) const;
  void encodeSrgba(Color const& color, void* pixel) const;
  float getRed(void const* pixel) const;
  float getGreen(void const* pixel) const;
  float getBlue(void const* pixel) const;
  // 1 without alpha.
  float getAlpha(void const* pixel) const;
  float getComponent(void const* pixel, int component) const;

 protected:
  // Retains `colorSpace`.
  ColorModel(ColorSpace* colorSpace, ColorModelStorage storage, unsigned int componentCount,
             unsigned int pixelSize, bool hasAlpha);

 private:
  float getSrgb(void const* pixel, int index) const;

  util::Ref<ColorSpace> colorSpace_;
  ColorModelStorage storage_;
  unsigned int componentCount_;
  unsigned int pixelSize_;
  bool hasAlpha_;
};

}  // namespace ui
