#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class BufferedImage;

// Told when a tile of a buffered image is taken writable and when it is released.
class TileListener : public EventListener {
 public:
  virtual void tileUpdate(BufferedImage* image, int tileX, int tileY, bool willBeWritable) = 0;
};

}  // namespace ui
