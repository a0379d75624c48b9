/*
 * Keeps a producer's consumer list free of duplicates by using linear searches.
 */
#include "ui/graphics/ImageProducer.h"

#include <algorithm>

namespace ui {

void ImageProducer::addConsumer(ImageConsumer* consumer) {
  if (!isConsumer(consumer)) {
    consumers_.push_back(consumer);
  }
}

void ImageProducer::removeConsumer(ImageConsumer* consumer) {
  // Erases every entry equal to the pointer; a pointer that is absent changes nothing.
  std::erase(consumers_, consumer);
}

bool ImageProducer::isConsumer(ImageConsumer* consumer) const {
  return std::find(consumers_.begin(), consumers_.end(), consumer) != consumers_.end();
}

}  // namespace ui
