/*
 * Lays out a text by copying, for each byte below CHARACTER_COUNT, the glyph the face holds for
 * it, and records its metrics and the pen position reached so far. The copies are owned here and
 * freed in the destructor. The held library handle keeps FreeType open until then, because members
 * are destroyed only after the destructor body runs. createGlyphRaster turns a bitmap glyph into a
 * white ARGB raster whose alpha is the glyph's coverage.
 */
#include "ui/graphics/detail/FreeTypeGlyphVector.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ui/graphics/PackedRgbColorModel.h"
#include "ui/graphics/Raster.h"
#include "ui/graphics/detail/PixelAccess.h"

namespace ui::detail {

namespace {

struct PixelFormat {
  int bitsPerPixel;
  int maximum;
};

PixelFormat pixelFormatOf(unsigned char pixelMode) {
  switch (pixelMode) {
    case FT_PIXEL_MODE_MONO:
      return {1, 1};
    case FT_PIXEL_MODE_GRAY:
      return {8, 255};
    case FT_PIXEL_MODE_GRAY4:
      return {4, 15};
    // Every pixel mode not named above is read as 2 bits per pixel with maximum 3.
    default:
      return {2, 3};
  }
}

}  // namespace

FreeTypeGlyphVector::FreeTypeGlyphVector(LibraryHandle library, FaceData const& face, char const* text)
    : library_(std::move(library)) {
  Point pen;
  double width = 0;
  double height = 0;
  for (auto const* c = reinterpret_cast<unsigned char const*>(text); *c; ++c) {
    if (*c >= FontMetrics::CHARACTER_COUNT) {
      continue;
    }
    FT_Glyph copy;
    // A glyph that cannot be copied, for example a null slot in the face, is skipped: it gets no
    // entry and the pen does not move.
    if (FT_Glyph_Copy(face.glyphs[*c], &copy) != 0) {
      continue;
    }
    FT_BBox box;
    FT_Glyph_Get_CBox(copy, FT_GLYPH_BBOX_PIXELS, &box);
    Rectangle const bounds(static_cast<double>(box.xMin), static_cast<double>(box.yMin),
                           static_cast<double>(box.xMax - box.xMin),
                           static_cast<double>(box.yMax - box.yMin));
    // FreeType glyph advances are 16.16 fixed point. An advance.x of 688128 gives 688128 / 65536 =
    // 10.5 pixels.
    float const advanceX = static_cast<float>(copy->advance.x / 65536.0);
    float const advanceY = static_cast<float>(copy->advance.y / 65536.0);
    glyphs_.push_back({copy, GlyphMetrics(bounds, advanceX, advanceY), pen});
    width = std::max(width, bounds.x + pen.x + advanceX);
    height = std::max(height, bounds.y + pen.y + advanceY);
    pen.translate(static_cast<double>(advanceX), static_cast<double>(advanceY));
  }
  bounds_ = Rectangle(0.0, 0.0, width, height);
}

FreeTypeGlyphVector::~FreeTypeGlyphVector() {
  for (Glyph const& glyph : glyphs_) {
    FT_Done_Glyph(glyph.glyph);
  }
}

// An index past the end gives default metrics instead of failing. getGlyphPosition below behaves
// the same way.
GlyphMetrics FreeTypeGlyphVector::getGlyphMetrics(unsigned int index) const {
  return index < glyphs_.size() ? glyphs_[index].metrics : GlyphMetrics();
}

Point FreeTypeGlyphVector::getGlyphPosition(unsigned int index) const {
  return index < glyphs_.size() ? glyphs_[index].position : Point();
}

std::unique_ptr<Raster> FreeTypeGlyphVector::createGlyphRaster(unsigned int index) const {
  if (index >= glyphs_.size() || glyphs_[index].glyph->format != FT_GLYPH_FORMAT_BITMAP) {
    return nullptr;
  }
  auto const bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyphs_[index].glyph);
  FT_Bitmap const& bitmap = bitmapGlyph->bitmap;
  int const width = static_cast<int>(bitmap.width);
  int const rows = static_cast<int>(bitmap.rows);
  // FreeType's `top` is the bitmap's upper edge, so the raster's minimum y is top minus rows. A
  // 10-row bitmap with top 8 spans y from -2 to 7.
  auto raster = std::make_unique<Raster>(Rectangle(bitmapGlyph->left, bitmapGlyph->top - rows, width, rows),
                                         PackedRgbColorModel::createArgb(true).get());

  PixelFormat const format = pixelFormatOf(bitmap.pixel_mode);
  int const pitch = std::abs(bitmap.pitch);
  int const mask = (1 << format.bitsPerPixel) - 1;
  // White with the coverage as alpha, written as the ARGB words the model would encode: every
  // maximum divides 255, so each level is a whole alpha value.
  for (int row = 0; row < rows; ++row) {
    unsigned char const* bytes = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch;
    unsigned char* pixel = raster->getPixelRow(raster->getMinY() + row);
    for (int column = 0; column < width; ++column, pixel += sizeof(std::uint32_t)) {
      int const bit = column * format.bitsPerPixel;
      // Pixels are packed from the most significant bit. For a mono bitmap, column 10 gives bit
      // 10, byte 1, shift 8 - 1 - 2 = 5. For 4-bit grey, column 3 gives bit 12, byte 1, shift 0.
      int const coverage = (bytes[bit / 8] >> (8 - format.bitsPerPixel - bit % 8)) & mask;
      // Full coverage maps to 255: 1 * 255 for mono, 15 * 17 for 4-bit and 3 * 85 for 2-bit.
      auto const alpha = static_cast<std::uint32_t>(coverage * (255 / format.maximum));
      storeElement(pixel, (alpha << 24) | 0x00FFFFFFu);
    }
  }
  return raster;
}

// Copies the cached bounds and shifts them by `origin`, leaving the stored rectangle unchanged.
Rectangle FreeTypeGlyphVector::getPixelBounds(Point const& origin) const {
  Rectangle bounds = bounds_;
  bounds.translate(origin.x, origin.y);
  return bounds;
}

}  // namespace ui::detail
