#include "ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <typeinfo>

#include "ui/FontCache.h"
#include "ui/FontFile.h"

namespace ui {

Font::Font(char const* family, int style, int size)
    : family_(family ? family : ""), style_(style), size_(size) {}

bool Font::operator==(Font const& other) const {
  return typeid(*this) == typeid(other) && family_ == other.family_ && style_ == other.style_ &&
         size_ == other.size_;
}

Font* Font::deriveFont(int style, int size) const {
  return new Font(getFamily(), style, size);
}

FontFile* Font::createFont(char const* path) {
  if (!path) {
    return nullptr;
  }
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) {
    return nullptr;
  }
  FontFile* font = nullptr;
  FT_Face face;
  if (FT_New_Face(library, path, 0, &face) == 0) {
    font = new FontFile(path, face->family_name, FONT_STYLE_PLAIN, 1);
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

GlyphVector* Font::createGlyphVector(FontCache& cache, char const* s) const {
  return cache.createGlyphVector(*this, s);
}

void Font::releaseGlyphVector(FontCache& cache, GlyphVector* glyphVector) const {
  cache.releaseGlyphVector(glyphVector);
}

}  // namespace ui
