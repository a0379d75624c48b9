#pragma once

#include "ui/core/AffineTransform.h"
#include "ui/graphics/DeviceConfiguration.h"
#include "ui/graphics/Graphics.h"

namespace ui {

// A graphics with an affine user transform.
class Graphics2d : public Graphics {
 public:
  virtual DeviceConfiguration getDeviceConfiguration() = 0;
  // Glyph bitmaps are rasterised under this uniform scale by the backing scale.
  virtual AffineTransform getFontTransform() = 0;
  virtual AffineTransform getTransform() const = 0;
  virtual void setTransform(AffineTransform const& transform) = 0;
  // `transform` applies first to user coordinates.
  virtual void transform(AffineTransform const& transform) = 0;
};

}  // namespace ui
