#pragma once

#include <vector>

#include "ui/core/Rectangle.h"
#include "ui/graphics/ColorModel.h"
#include "util/Ref.h"

namespace ui {

// A rectangle of pixels in one colour model, rows top to bottom without padding. Pixels are
// addressed by image coordinates: the bounds' origin is the minimum corner.
class Raster {
 public:
  // Zero-filled; retains `model`.
  Raster(Rectangle const& bounds, ColorModel* model);
  Raster(Raster const& other) = default;
  // Converts every pixel of `other` into `model` through sRGBA.
  Raster(Raster const& other, ColorModel* model);
  Raster& operator=(Raster const&) = delete;

  Rectangle const& getBounds() const { return bounds_; }
  ColorModel* getColorModel() const { return model_.get(); }
  int getMinX() const { return minX_; }
  int getMinY() const { return minY_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

  bool containsPixel(int x, int y) const {
    return x >= minX_ && y >= minY_ && x - minX_ < width_ && y - minY_ < height_;
  }
  // Null outside the raster.
  unsigned char* getPixel(int x, int y);
  unsigned char const* getPixel(int x, int y) const;
  unsigned char* getPixelRow(int y) { return getPixel(minX_, y); }
  unsigned char const* getPixelRow(int y) const { return getPixel(minX_, y); }
  // Encodes model components into the pixel; nothing outside the raster.
  void setPixel(int x, int y, float const* components);

 private:
  Rectangle bounds_;
  util::Ref<ColorModel> model_;
  int minX_;
  int minY_;
  int width_;
  int height_;
  std::vector<unsigned char> pixels_;
};

}  // namespace ui
