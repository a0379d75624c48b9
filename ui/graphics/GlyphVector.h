#pragma once

#include <memory>

#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/GlyphMetrics.h"

namespace ui {

class Raster;

// The glyphs of one text laid out from a pen at (0, 0), in device pixels.
class GlyphVector {
 public:
  virtual ~GlyphVector() = default;

  virtual unsigned int getGlyphCount() const = 0;
  virtual GlyphMetrics getGlyphMetrics(unsigned int index) const = 0;
  // The glyph's bounds moved by `origin` and by the glyph's position.
  virtual Rectangle getGlyphPixelBounds(unsigned int index, Point const& origin) const;
  virtual Point getGlyphPosition(unsigned int index) const = 0;
  // White with the glyph's coverage as alpha; null past the glyphs or for a glyph without a
  // bitmap.
  virtual std::unique_ptr<Raster> createGlyphRaster(unsigned int index) const = 0;
  // The union of the non-empty glyph pixel bounds.
  virtual Rectangle getPixelBounds(Point const& origin) const;
};

}  // namespace ui
