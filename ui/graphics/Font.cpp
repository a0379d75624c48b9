/*
 * Implements a font description: equality, derived fonts, loading the family a font file declares
 * through FreeType, and measurement. Measurement is passed on to a FontCache, so metrics follow
 * that cache's backing scale.
 */
#include "ui/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <typeinfo>

#include "ui/graphics/FontCache.h"
#include "ui/graphics/FontFile.h"

namespace ui {

Font::Font(char const* family, int style, int size)
    : family_(family ? family : ""), style_(style), size_(size) {}

bool Font::operator==(Font const& other) const {
  // The typeid check stops a plain font from equalling a font file of the same family, style and
  // size.
  return typeid(*this) == typeid(other) && family_ == other.family_ && style_ == other.style_ &&
         size_ == other.size_;
}

util::Ref<Font> Font::deriveFont(int style, int size) const {
  return util::Ref<Font>::adopt(new Font(getFamily(), style, size));
}

util::Ref<FontFile> Font::createFont(char const* path) {
  if (!path) {
    return nullptr;
  }
  // A FreeType library is opened just for this load and closed before returning. The family name
  // is copied into the FontFile's string before the face is dropped.
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) {
    return nullptr;
  }
  util::Ref<FontFile> font;
  FT_Face face;
  if (FT_New_Face(library, path, 0, &face) == 0) {
    font = util::Ref<FontFile>::adopt(new FontFile(path, face->family_name, FONT_STYLE_PLAIN, 1));
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return font;
}

FontMetrics Font::getFontMetrics(FontCache& cache) const {
  return cache.getFontMetrics(*this);
}

LineMetrics Font::getLineMetrics(FontCache& cache) const {
  return cache.getLineMetrics(*this);
}

Rectangle Font::getStringBounds(FontCache& cache, char const* s) const {
  double const width = cache.getFontMetrics(*this).stringWidth(s);
  double const height = cache.getLineMetrics(*this).getHeight();
  return Rectangle(0.0, 0.0, width, height);
}

FontCache::HeldGlyphVector Font::createGlyphVector(FontCache& cache, char const* s) const {
  return cache.createGlyphVector(*this, s);
}

}  // namespace ui
