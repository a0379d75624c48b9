#pragma once

#include "ui/core/Rectangle.h"

namespace ui {

// One glyph in device pixels, y up as FreeType has it: the bounds' x is the left edge and y
// the bottom edge, relative to the glyph origin.
class GlyphMetrics {
 public:
  GlyphMetrics() = default;
  GlyphMetrics(Rectangle const& bounds, float advanceX, float advanceY)
      : bounds_(bounds), advanceX_(advanceX), advanceY_(advanceY) {}

  Rectangle const& getBounds() const { return bounds_; }
  float getAdvanceX() const { return advanceX_; }
  float getAdvanceY() const { return advanceY_; }

 private:
  Rectangle bounds_;
  float advanceX_ = 0;
  float advanceY_ = 0;
};

}  // namespace ui
