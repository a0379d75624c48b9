#pragma once

#include <vector>

#include "ui/graphics/AbstractMultiResolutionImage.h"
#include "util/Ref.h"

namespace ui {

// Variants in a fixed order, the first being the base image that gives the logical size.
// Without variants it is an empty image with no source.
class BaseMultiResolutionImage : public AbstractMultiResolutionImage {
 public:
  // Retains every variant.
  explicit BaseMultiResolutionImage(std::vector<Image*> const& variants);

  void flush() override {}
  int getHeight() const override { return variants_.empty() ? 0 : variants_.front()->getHeight(); }
  ImageProducer* getSource() override { return variants_.empty() ? nullptr : variants_.front()->getSource(); }
  int getWidth() const override { return variants_.empty() ? 0 : variants_.front()->getWidth(); }

  // Null without variants.
  Image* getResolutionVariant(double width, double height) override;
  std::vector<Image*> getResolutionVariants() override;

 private:
  std::vector<util::Ref<Image>> variants_;
};

}  // namespace ui
