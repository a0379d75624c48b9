#pragma once
// A FreeType face opened at one size and scale, with the glyphs of the codes 0 to 127.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstring>
#include <memory>
#include <string>

#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/LineMetrics.h"

namespace ui {
class Font;
}

namespace ui::detail {

// A FreeType library stays open while any face or glyph copy made from it lives.
using LibraryHandle = std::shared_ptr<FT_LibraryRec_>;

// Ordered by size, then style, then family.
struct FontKey {
  explicit FontKey(Font const& font);

  bool operator<(FontKey const& other) const {
    if (size != other.size) {
      return size < other.size;
    }
    if (style != other.style) {
      return style < other.style;
    }
    return std::strcmp(family.c_str(), other.family.c_str()) < 0;
  }
  bool operator==(FontKey const& other) const {
    return size == other.size && style == other.style && family == other.family;
  }

  std::string family;
  int style;
  int size;
};

struct FaceData {
  FaceData() = default;
  FaceData(FaceData const&) = delete;
  FaceData& operator=(FaceData const&) = delete;
  ~FaceData() {
    for (FT_Glyph glyph : glyphs) {
      if (glyph) {
        FT_Done_Glyph(glyph);
      }
    }
    if (face) {
      FT_Done_Face(face);
    }
  }

  FT_Glyph glyphs[FontMetrics::CHARACTER_COUNT] = {};
  FT_Face face = nullptr;
  FontMetrics fontMetrics;
  LineMetrics lineMetrics;
};

}  // namespace ui::detail
