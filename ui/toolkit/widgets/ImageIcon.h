#pragma once

#include "ui/graphics/Image.h"
#include "ui/toolkit/widgets/Icon.h"
#include "util/Ref.h"

namespace ui {

// An icon showing an image at its own size.
class ImageIcon : public Icon {
 public:
  // Retains `image`.
  explicit ImageIcon(Image* image);

  Image* getImage() const { return image_.get(); }

  // An icon made without an image is 0 x 0.
  int getHeight() const override { return image_ ? image_->getHeight() : 0; }
  int getWidth() const override { return image_ ? image_->getWidth() : 0; }
  void paint(Graphics& g, int x, int y) override;

 private:
  util::Ref<Image> image_;
};

}  // namespace ui
