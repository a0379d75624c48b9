#pragma once

#include <vector>

#include "ui/core/Object.h"
#include "ui/graphics/GlyphVector.h"
#include "ui/graphics/detail/FontFace.h"

namespace ui::detail {

// Private copies of a face's rendered glyphs for one text, with pen positions. Immutable
// once built, so it may be shared between threads.
class FreeTypeGlyphVector : public Object, public GlyphVector {
 public:
  // Bytes of 128 and above have no glyph and are left out.
  FreeTypeGlyphVector(LibraryHandle library, FaceData const& face, char const* text);
  ~FreeTypeGlyphVector() override;

  unsigned int getGlyphCount() const override { return static_cast<unsigned int>(glyphs_.size()); }
  GlyphMetrics getGlyphMetrics(unsigned int index) const override;
  Point getGlyphPosition(unsigned int index) const override;
  std::unique_ptr<Raster> createGlyphRaster(unsigned int index) const override;
  Rectangle getPixelBounds(Point const& origin) const override;

 private:
  struct Glyph {
    FT_Glyph glyph;
    GlyphMetrics metrics;
    Point position;
  };

  LibraryHandle library_;
  std::vector<Glyph> glyphs_;
  Rectangle bounds_;
};

}  // namespace ui::detail
