/*
 * Retains image variants, answers size queries from the first one, and picks a variant by scanning
 * in stored order.
 */
#include "ui/graphics/BaseMultiResolutionImage.h"

namespace ui {

BaseMultiResolutionImage::BaseMultiResolutionImage(std::vector<Image*> const& variants)
    : variants_(variants.begin(), variants.end()) {}

// Returns the first variant at least as large on both axes, else the last; e.g. widths 16, 32, 64
// with a request of 20 give 32.
Image* BaseMultiResolutionImage::getResolutionVariant(double width, double height) {
  for (util::Ref<Image> const& variant : variants_) {
    if (variant->getWidth() >= width && variant->getHeight() >= height) {
      return variant.get();
    }
  }
  return variants_.empty() ? nullptr : variants_.back().get();
}

std::vector<Image*> BaseMultiResolutionImage::getResolutionVariants() {
  std::vector<Image*> variants;
  variants.reserve(variants_.size());
  for (util::Ref<Image> const& variant : variants_) {
    variants.push_back(variant.get());
  }
  return variants;
}

}  // namespace ui
