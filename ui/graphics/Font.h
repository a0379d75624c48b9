#pragma once

#include <string>

#include "ui/core/Object.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/FontStyle.h"
#include "ui/graphics/LineMetrics.h"
#include "util/Ref.h"

namespace ui {

class FontFile;

// A description of a font: family name, style bits and size in points (logical units).
// Fonts are rendered and measured through a FontCache, which belongs to a graphics.
class Font : public Object {
 public:
  // A null family is the empty name.
  Font(char const* family, int style, int size);

  // Same family, style and size, and both plain fonts or both font files of one path.
  virtual bool operator==(Font const& other) const;
  // A new font of this family.
  virtual util::Ref<Font> deriveFont(int style, int size) const;

  // A font for the file at `path` under the family name it declares, style 0 and size 1;
  // null when the file is not a font.
  static util::Ref<FontFile> createFont(char const* path);

  char const* getFamily() const { return family_.c_str(); }
  int getStyle() const { return style_; }
  int getSize() const { return size_; }
  bool isBold() const { return (style_ & FONT_STYLE_BOLD) != 0; }
  bool isItalic() const { return (style_ & FONT_STYLE_ITALIC) != 0; }
  bool isUnderline() const { return (style_ & FONT_STYLE_UNDERLINE) != 0; }
  util::Ref<Font> deriveFontWithStyle(int style) const { return deriveFont(style, size_); }
  util::Ref<Font> deriveFontWithSize(int size) const { return deriveFont(style_, size); }

  FontMetrics getFontMetrics(FontCache& cache) const;
  LineMetrics getLineMetrics(FontCache& cache) const;
  // (0, 0, string width, line height).
  Rectangle getStringBounds(FontCache& cache, char const* s) const;
  // Null for a null text or a font that cannot be loaded.
  FontCache::HeldGlyphVector createGlyphVector(FontCache& cache, char const* s) const;

 private:
  std::string family_;
  int style_;
  int size_;
};

}  // namespace ui
