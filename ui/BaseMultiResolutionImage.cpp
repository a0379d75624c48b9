#include "ui/BaseMultiResolutionImage.h"

namespace ui {

BaseMultiResolutionImage::BaseMultiResolutionImage(std::vector<Image*> const& variants)
    : variants_(variants) {
  for (Image* variant : variants_) {
    util::retain(variant);
  }
}

BaseMultiResolutionImage::~BaseMultiResolutionImage() {
  for (Image* variant : variants_) {
    util::release(variant);
  }
}

Image* BaseMultiResolutionImage::getResolutionVariant(double width, double height) {
  for (Image* variant : variants_) {
    if (variant->getWidth() >= width && variant->getHeight() >= height) {
      return variant;
    }
  }
  return variants_.empty() ? nullptr : variants_.back();
}

}  // namespace ui
