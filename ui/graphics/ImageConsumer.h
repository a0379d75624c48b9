#pragma once

namespace ui {

class ColorModel;

enum ImageStatus : int {
  IMAGE_STATUS_ABORTED = 0,
  IMAGE_STATUS_DONE = 1,
  IMAGE_STATUS_ERROR = 2,
};

enum ImageHint : int {
  IMAGE_HINT_RANDOM = 0,
  IMAGE_HINT_SCANLINES = 1,
  IMAGE_HINT_SINGLE_PASS = 2,
  IMAGE_HINT_TOPDOWNLEFTRIGHT = 3,
};

// Receives an image's pixels from its producer.
class ImageConsumer {
 public:
  virtual ~ImageConsumer() = default;

  virtual void imageComplete(ImageStatus status) = 0;
  virtual void setColorModel(ColorModel const& model) = 0;
  virtual void setDimensions(int width, int height) = 0;
  virtual void setHints(ImageHint hints) = 0;
  // `pixels` is the first pixel of the block; rows are `scanSize` bytes apart.
  virtual void setPixels(int x, int y, int width, int height, ColorModel const& model, void const* pixels,
                         int offset, int scanSize) = 0;
};

}  // namespace ui
