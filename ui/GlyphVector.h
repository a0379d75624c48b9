#pragma once

#include "ui/GlyphMetrics.h"
#include "ui/Point.h"
#include "ui/Rectangle.h"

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
  // A new raster owned by the caller: white with the glyph's coverage as alpha.
  virtual Raster* getGlyphRaster(unsigned int index) const = 0;
  // The union of the non-empty glyph pixel bounds.
  virtual Rectangle getPixelBounds(Point const& origin) const;
};

}  // namespace ui
