#pragma once

#include <vector>

namespace ui {

class Image;

// An image available at several pixel sizes for one logical size.
class MultiResolutionImage {
 public:
  virtual ~MultiResolutionImage() = default;

  // The first variant at least `width` x `height` pixels, else the last one.
  virtual Image* getResolutionVariant(double width, double height) = 0;
  virtual std::vector<Image*> getResolutionVariants() = 0;
};

}  // namespace ui
