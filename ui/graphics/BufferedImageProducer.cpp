#include "ui/graphics/BufferedImageProducer.h"

#include "ui/graphics/BufferedImage.h"

namespace ui {

void BufferedImageProducer::produce() {
  // A consumer may add or remove consumers while it is fed, so the count is read each time.
  for (unsigned int i = 0; i < getConsumerCount(); ++i) {
    ImageConsumer* consumer = getConsumer(i);
    ColorModel const& model = *image_.getColorModel();
    consumer->setColorModel(model);
    consumer->setDimensions(image_.getWidth(), image_.getHeight());
    consumer->setHints(IMAGE_HINT_SINGLE_PASS);
    for (int tileY = 0; tileY < image_.getTileCountY(); ++tileY) {
      for (int tileX = 0; tileX < image_.getTileCountX(); ++tileX) {
        Raster* tile = image_.getTile(tileX, tileY);
        consumer->setPixels(
            tile->getMinX(), tile->getMinY(), tile->getWidth(), tile->getHeight(), *tile->getColorModel(),
            tile->getPixel(tile->getMinX(), tile->getMinY()), 0,
            tile->getWidth() * static_cast<int>(tile->getColorModel()->getPixelSizeInBytes()));
      }
    }
  }
}

}  // namespace ui
