#pragma once

#include "ui/core/Object.h"

namespace ui {

class Graphics;

// A small fixed-size picture that widgets paint at a position.
class Icon : public Object {
 public:
  virtual int getHeight() const = 0;
  virtual int getWidth() const = 0;
  virtual void paint(Graphics& g, int x, int y) = 0;
};

}  // namespace ui
