#pragma once

#include <vector>

#include "ui/core/Object.h"
#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/graphics/LineMetrics.h"
#include "util/Ref.h"

namespace ui {

class BufferedImage;
class Font;
class FontCache;
class Graphics;

// Draws text in one font as textured quads: the glyph bitmaps of the codes 0 to 127 are
// packed into atlas images once, and each character is one drawImage of its cell, tinted by
// the current paint. Used only through the graphics that owns it; no locks.
class FontRenderer : public Object {
 public:
  // Where a glyph's bitmap lies in its atlas and how it sits on the pen, in device pixels
  // (y down). Codes without a glyph have no atlas and zero fields.
  struct GlyphEntry {
    // Held by the renderer.
    BufferedImage* atlas = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advanceX = 0;
    int advanceY = 0;
    int code = 0;
  };

  // Atlas rows hold at most this many pixels of cells.
  static constexpr int ATLAS_ROW_PIXELS = 512;

  // Retains both and builds the atlases; a font that cannot be loaded gives no glyphs.
  FontRenderer(FontCache* cache, Font* font);
  ~FontRenderer() override;
  FontRenderer(FontRenderer const&) = delete;
  FontRenderer& operator=(FontRenderer const&) = delete;

  // `p` is the top-left corner of the line box: the baseline lies ascent + leading below it.
  // Leaves the blend factors at source-over and colour modulation on.
  void drawString(Graphics* g, char const* s, Point const& p);
  void drawString(Graphics* g, char const* s, int x, int y) { drawString(g, s, Point(x, y)); }

  Font* getFont() const { return font_.get(); }
  FontMetrics getFontMetrics(Font const& font);
  LineMetrics getLineMetrics(Font const& font);
  Rectangle getStringBounds(char const* s);

  // Bytes of 128 and above have an empty entry.
  GlyphEntry const& getGlyphEntry(unsigned char code) const;

 private:
  util::Ref<FontCache> cache_;
  // The entries point into these.
  std::vector<util::Ref<BufferedImage>> atlases_;
  GlyphEntry glyphs_[FontMetrics::CHARACTER_COUNT];
  util::Ref<Font> font_;
  LineMetrics lineMetrics_;
};

}  // namespace ui
