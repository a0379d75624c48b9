#pragma once

#include <vector>

#include "ui/graphics/ImageConsumer.h"

namespace ui {

// Sends an image's pixels to its consumers, in the order they were added.
class ImageProducer {
 public:
  virtual ~ImageProducer() = default;

  // A consumer already present is not added twice.
  void addConsumer(ImageConsumer* consumer);
  void removeConsumer(ImageConsumer* consumer);
  ImageConsumer* getConsumer(unsigned int index) const { return consumers_.at(index); }
  unsigned int getConsumerCount() const { return static_cast<unsigned int>(consumers_.size()); }
  bool isConsumer(ImageConsumer* consumer) const;

  virtual void produce() = 0;

 private:
  std::vector<ImageConsumer*> consumers_;
};

}  // namespace ui
