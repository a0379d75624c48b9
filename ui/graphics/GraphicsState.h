#pragma once

#include <cstdio>

#include "ui/core/AffineTransform.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/BlendFactor.h"
#include "ui/graphics/ColorMask.h"
#include "ui/graphics/detail/PaintCopy.h"
#include "util/Ref.h"

namespace ui {

class Font;
class Graphics;

// A snapshot of a graphics' state, to be put back after painting that changes it.
class GraphicsState {
 public:
  // Retains the font and copies the paint.
  explicit GraphicsState(Graphics const& g);
  GraphicsState(GraphicsState const&) = delete;
  GraphicsState& operator=(GraphicsState const&) = delete;
  ~GraphicsState();

  void restore(Graphics& g) const;
  void writeToFile(FILE* file) const;

 private:
  BlendFactor sourceBlendFactor_;
  BlendFactor destinationBlendFactor_;
  ColorMask colorMask_;
  util::Ref<Font> font_;
  detail::PaintCopy paint_;
  AffineTransform transform_;
  Rectangle clipBounds_;
  float lineWidth_;
  bool clipEnabled_;
  bool colorModulateEnabled_;
  bool lineSmoothingEnabled_;
};

}  // namespace ui
