/*
 * Builds a font's glyph atlases once and draws strings from them. The constructor asks the cache
 * for one single-character glyph vector per code from 0 to 127 and rasterises each glyph. It then
 * packs the bitmaps into square grids of equal cells, starting a new atlas when a grid fills.
 * drawString walks the string with an integer pen and draws each glyph's cell in device pixels.
 */
#include "ui/graphics/FontRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/GlyphVector.h"
#include "ui/graphics/Graphics2d.h"
#include "ui/graphics/Raster.h"

namespace ui {

namespace {

// Extra pixels added to each atlas side beyond its cells, and the offset of the first cell from
// the atlas corner.
constexpr int kAtlasMargin = 4;
constexpr int kCellOrigin = 3;

}  // namespace

FontRenderer::FontRenderer(FontCache* cache, Font* font) : cache_(cache), font_(font) {
  int const count = FontMetrics::CHARACTER_COUNT;
  std::unique_ptr<Raster> rasters[FontMetrics::CHARACTER_COUNT];
  GlyphMetrics metrics[FontMetrics::CHARACTER_COUNT];
  int largest = 0;
  for (int c = 0; c < count; ++c) {
    char const text[2] = {static_cast<char>(c), 0};
    FontCache::HeldGlyphVector const glyphVector = cache_->createGlyphVector(*font_, text);
    if (glyphVector && glyphVector->getGlyphCount() > 0) {
      rasters[c] = glyphVector->createGlyphRaster(0);
      metrics[c] = glyphVector->getGlyphMetrics(0);
      if (rasters[c]) {
        largest = std::max({largest, rasters[c]->getWidth(), rasters[c]->getHeight()});
      }
    }
  }

  // Cells are square: the largest glyph side plus 2, so neighbouring glyphs keep a gap. With no
  // bitmaps at all the cell is 3. For a largest side of 20 the cell is 22, and a row holds at most
  // 512 / 22 = 23 cells.
  int const cell = largest < 1 ? 3 : largest + 2;
  int const rowLimit = std::max(ATLAS_ROW_PIXELS / cell, 1);
  // Each atlas is ceil(sqrt(remaining codes)) cells on a side, capped at rowLimit. With 128 codes
  // and cell 22 the first atlas is 12 × 12 cells, 268 pixels square, and holds all 128.
  for (int index = 0; index < count;) {
    int const side = std::max(
        std::min(rowLimit, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count - index))))), 1);
    auto* atlas = new BufferedImage(side * cell + kAtlasMargin, side * cell + kAtlasMargin,
                                    BUFFERED_IMAGE_TYPE_INT_RGBA);
    atlases_.push_back(util::Ref<BufferedImage>::adopt(atlas));
    bool used = false;
    for (int row = 0; row < side && index < count; ++row) {
      for (int column = 0; column < side && index < count; ++column, ++index) {
        // A code without a raster keeps its empty entry but still uses up its cell.
        if (!rasters[index]) {
          continue;
        }
        GlyphEntry& entry = glyphs_[index];
        Raster const& raster = *rasters[index];
        int const x = kCellOrigin + column * cell;
        int const y = kCellOrigin + row * cell;
        // The raster is offset by its min corner so that its bitmap starts at the cell origin.
        atlas->setData(raster, x - raster.getMinX(), y - raster.getMinY());
        Rectangle const& bounds = metrics[index].getBounds();
        entry.atlas = atlas;
        used = true;
        entry.x = x;
        entry.y = y;
        entry.width = raster.getWidth();
        entry.height = raster.getHeight();
        entry.left = static_cast<int>(bounds.x);
        // Glyph bounds are y up with y at the bottom edge. Negating the top edge gives the offset
        // from the baseline to the bitmap's top in y-down pixels.
        entry.top = -static_cast<int>(bounds.y + bounds.height);
        entry.advanceX = static_cast<int>(metrics[index].getAdvanceX());
        entry.advanceY = static_cast<int>(metrics[index].getAdvanceY());
        entry.code = index;
      }
    }
    // An atlas that received no glyph is dropped; the index has still moved past its codes.
    if (!used) {
      atlases_.pop_back();
    }
  }
  lineMetrics_ = cache_->getLineMetrics(*font_);
}

// Here, where the held classes are complete, so that the holders can release them.
FontRenderer::~FontRenderer() = default;

void FontRenderer::drawString(Graphics* g, char const* s, Point const& p) {
  if (!s) {
    return;
  }
  g->setBlendFactors(BLEND_FACTOR_SRC_ALPHA, BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  g->setColorModulateEnabled(true);
  auto const baselineX = static_cast<float>(p.x);
  auto const baselineY = static_cast<float>(p.y + lineMetrics_.getAscent() + lineMetrics_.getLeading());
  // The whole graphics is translated to the baseline instead of offsetting each glyph, and it is
  // translated back at the end.
  g->translate(baselineX, baselineY);

  // From here on one unit is one device pixel.
  auto* g2d = dynamic_cast<Graphics2d*>(g);
  AffineTransform saved;
  if (g2d) {
    saved = g2d->getTransform();
    // Only a Graphics2d can undo its font transform. On any other graphics the glyph pixels are
    // drawn as user units.
    g2d->transform(g2d->getFontTransform().createInverse());
  }
  int penX = 0;
  int penY = 0;
  // Bytes are read as unsigned, so codes 128 and above reach the empty entry and advance the pen
  // by 0.
  for (auto const* c = reinterpret_cast<unsigned char const*>(s); *c; ++c) {
    GlyphEntry const& entry = getGlyphEntry(*c);
    if (entry.atlas) {
      int const left = penX + entry.left;
      int const top = penY + entry.top;
      g->drawImage(entry.atlas, left, top, left + entry.width, top + entry.height, entry.x, entry.y,
                   entry.x + entry.width, entry.y + entry.height);
    }
    penX += entry.advanceX;
    penY += entry.advanceY;
  }
  if (g2d) {
    // The transform is restored before the translation is undone, in the reverse of the order they
    // were applied.
    g2d->setTransform(saved);
  }
  g->translate(-baselineX, -baselineY);
}

FontMetrics FontRenderer::getFontMetrics(Font const& font) {
  return cache_->getFontMetrics(font);
}

LineMetrics FontRenderer::getLineMetrics(Font const& font) {
  return cache_->getLineMetrics(font);
}

Rectangle FontRenderer::getStringBounds(char const* s) {
  return font_->getStringBounds(*cache_, s);
}

FontRenderer::GlyphEntry const& FontRenderer::getGlyphEntry(unsigned char code) const {
  // One shared empty entry for every code outside the table.
  static GlyphEntry const kNone;
  return code < FontMetrics::CHARACTER_COUNT ? glyphs_[code] : kNone;
}

}  // namespace ui
