/*
 * Declares the callback an image's listeners receive, carrying the update kind (dimensions or
 * pixels) and a rectangle.
 */
#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class Image;

enum ImageUpdateType : int {
  IMAGE_UPDATE_TYPE_DIMENSIONS = 0,
  IMAGE_UPDATE_TYPE_PIXELS = 1,
};

class ImageListener : public EventListener {
 public:
  virtual void imageUpdate(Image* image, ImageUpdateType type, int x, int y, int width, int height) = 0;
};

}  // namespace ui
