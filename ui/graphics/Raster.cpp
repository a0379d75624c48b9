/*
 * A raster owns a zero-filled byte buffer of width times height pixels, each getPixelSizeInBytes()
 * of its colour model long, stored row by row from the minimum corner. Every pixel access goes
 * through the const getPixel, which turns image coordinates into a byte offset or null. The
 * converting constructor and setPixel both write through that address.
 */
#include "ui/graphics/Raster.h"

#include <algorithm>

namespace ui {

Raster::Raster(Rectangle const& bounds, ColorModel* model)
    : bounds_(bounds),
      model_(model),
      minX_(bounds.getX()),
      minY_(bounds.getY()),
      width_(std::max(bounds.getWidth(), 0)),
      height_(std::max(bounds.getHeight(), 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
              model->getPixelSizeInBytes()) {}

// The delegated constructor sizes the buffer for `model`, so the loops below can address every
// pixel of both rasters with the same coordinates.
Raster::Raster(Raster const& other, ColorModel* model) : Raster(other.bounds_, model) {
  Color color;
  for (int y = minY_; y < minY_ + height_; ++y) {
    for (int x = minX_; x < minX_ + width_; ++x) {
      other.model_->decodeSrgba(other.getPixel(x, y), color);
      model_->encodeSrgba(color, getPixel(x, y));
    }
  }
}

unsigned char* Raster::getPixel(int x, int y) {
  return const_cast<unsigned char*>(static_cast<Raster const*>(this)->getPixel(x, y));
}

unsigned char const* Raster::getPixel(int x, int y) const {
  if (!containsPixel(x, y)) {
    return nullptr;
  }
  // For example, with bounds starting at (10, 20) and a width of 5, pixel (12, 21) is at index 1 *
  // 5 + 2 = 7, then scaled by the pixel size.
  std::size_t const index = static_cast<std::size_t>(y - minY_) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x - minX_);
  return pixels_.data() + index * model_->getPixelSizeInBytes();
}

void Raster::setPixel(int x, int y, float const* components) {
  if (unsigned char* pixel = getPixel(x, y)) {
    model_->encode(components, pixel);
  }
}

}  // namespace ui
