/*
 * Default bounds built from the glyph metrics and positions a subclass supplies.
 */
#include "ui/graphics/GlyphVector.h"

namespace ui {

Rectangle GlyphVector::getGlyphPixelBounds(unsigned int index, Point const& origin) const {
  Rectangle bounds = getGlyphMetrics(index).getBounds();
  Point const position = getGlyphPosition(index);
  bounds.translate(origin.x + position.x, origin.y + position.y);
  return bounds;
}

Rectangle GlyphVector::getPixelBounds(Point const& origin) const {
  Rectangle result;
  bool first = true;
  for (unsigned int i = 0; i < getGlyphCount(); ++i) {
    Rectangle const bounds = getGlyphPixelBounds(i, origin);
    if (bounds.isEmpty()) {
      continue;
    }
    // Empty glyphs such as spaces are skipped so they do not stretch the union. If no glyph is
    // non-empty, a default-constructed Rectangle is returned.
    result = first ? bounds : result.getUnion(bounds);
    first = false;
  }
  return result;
}

}  // namespace ui
