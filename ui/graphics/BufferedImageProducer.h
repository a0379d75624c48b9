#pragma once

#include "ui/graphics/ImageProducer.h"

namespace ui {

class BufferedImage;

// Sends a buffered image to its consumers one tile at a time. It never reports the image
// complete.
class BufferedImageProducer : public ImageProducer {
 public:
  explicit BufferedImageProducer(BufferedImage& image) : image_(image) {}

  void produce() override;

 private:
  BufferedImage& image_;
};

}  // namespace ui
