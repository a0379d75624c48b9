#pragma once

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

class Image;

// What the toolkit asks of the platform beyond panels and windows: images from files and the
// main display's resolution.
class Toolkit : public Object {
 public:
  // A new image, or null when the file cannot be read.
  virtual util::Ref<Image> createImage(char const* path) = 0;
  // Dots per inch of the main display.
  virtual int getScreenResolution() = 0;
};

}  // namespace ui
