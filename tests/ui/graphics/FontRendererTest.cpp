/*
 * Checks that a FontRenderer from a FontCache places each ASCII glyph into a texture atlas, and
 * that a font which cannot load gives a renderer with no glyphs at all. The atlas test first
 * rasterises codes 1 to 127 one at a time through createGlyphVector. That yields reference
 * rasters, metrics and the largest side. It then reads each renderer entry and compares its cell
 * position, size, pen offsets and alpha pixels against those references. The cases cover a small
 * and a large point size and a backing scale of 1 and 2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tests/support/LogCapture.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/FontRenderer.h"
#include "ui/graphics/GlyphVector.h"
#include "ui/graphics/Raster.h"

namespace {

using ui::Font;
using ui::FontCache;
using ui::FontRenderer;

// One parameter set: a test name, the font's point size and the scale passed to the FontCache.
struct AtlasCase {
  char const* name;
  int size;
  float scale;
};

class FontAtlasTest : public testing::TestWithParam<AtlasCase> {};

// Every glyph raster must land in its own cell of an atlas no larger than 516 pixels, with
// the entry telling where it is and how it sits on the pen.
TEST_P(FontAtlasTest, PacksEveryGlyphIntoItsOwnCell) {
  AtlasCase const& c = GetParam();
  auto* cache = new FontCache(c.scale);
  auto* font = new Font("SansSerif", ui::FONT_STYLE_PLAIN, c.size);
  util::Ref<FontRenderer> const renderer = cache->createRenderer(font);
  EXPECT_EQ(renderer->getFont(), font);

  // Widest or tallest reference raster; cells are this plus 2, so a 14-pixel glyph gives 16-pixel
  // cells.
  int largest = 0;
  // Slot 0 stays empty so the arrays can be indexed directly by character code.
  std::unique_ptr<ui::Raster> rasters[128];
  std::unique_ptr<ui::GlyphMetrics> metrics[128];
  for (int code = 1; code < 128; ++code) {
    char const text[2] = {static_cast<char>(code), 0};
    FontCache::HeldGlyphVector const vector = cache->createGlyphVector(*font, text);
    ASSERT_EQ(vector->getGlyphCount(), 1u);
    rasters[code] = vector->createGlyphRaster(0);
    metrics[code] = std::make_unique<ui::GlyphMetrics>(vector->getGlyphMetrics(0));
    largest = std::max({largest, rasters[code]->getWidth(), rasters[code]->getHeight()});
  }
  int const cell = largest + 2;

  // Code 0 and codes above 127 have no glyph, so their entries carry no atlas.
  EXPECT_EQ(renderer->getGlyphEntry(0).atlas, nullptr);
  EXPECT_EQ(renderer->getGlyphEntry(200).atlas, nullptr);
  std::set<std::tuple<ui::BufferedImage*, int, int>> cells;
  for (int code = 1; code < 128; ++code) {
    SCOPED_TRACE(code);
    FontRenderer::GlyphEntry const& entry = renderer->getGlyphEntry(static_cast<unsigned char>(code));
    ui::Raster const& raster = *rasters[code];
    ASSERT_NE(entry.atlas, nullptr);
    EXPECT_EQ(entry.code, code);
    EXPECT_LE(entry.atlas->getWidth(), ui::FontRenderer::ATLAS_ROW_PIXELS + 4);
    EXPECT_EQ(entry.atlas->getWidth(), entry.atlas->getHeight());
    // Cells start 3 pixels in and repeat every cell pixels, so x - 3 and y - 3 must be multiples
    // of cell.
    EXPECT_EQ((entry.x - 3) % cell, 0);
    EXPECT_EQ((entry.y - 3) % cell, 0);
    EXPECT_LE(entry.x + cell + 1, entry.atlas->getWidth());
    // Keyed by atlas and origin, so two glyphs given the same cell of the same atlas fail the
    // insert.
    EXPECT_TRUE(cells.insert({entry.atlas, entry.x, entry.y}).second) << "cell used twice";
    EXPECT_EQ(entry.width, raster.getWidth());
    EXPECT_EQ(entry.height, raster.getHeight());
    ui::Rectangle const& bounds = metrics[code]->getBounds();
    EXPECT_EQ(entry.left, static_cast<int>(bounds.x));
    // top counts upward from the baseline: it is the bounds' bottom edge, y + height, negated.
    EXPECT_EQ(entry.top, -static_cast<int>(bounds.y + bounds.height));
    EXPECT_EQ(entry.advanceX, static_cast<int>(metrics[code]->getAdvanceX()));
    // The raster is read from its own minimum corner and the atlas from the entry's origin, within
    // one 8-bit alpha step.
    for (int y = 0; y < raster.getHeight(); ++y) {
      for (int x = 0; x < raster.getWidth(); ++x) {
        float const expected =
            raster.getColorModel()->getAlpha(raster.getPixel(raster.getMinX() + x, raster.getMinY() + y));
        float const actual =
            entry.atlas->getColorModel()->getAlpha(entry.atlas->getPixel(entry.x + x, entry.y + y));
        ASSERT_NEAR(actual, expected, 1 / 255.f) << x << ", " << y;
      }
    }
  }
  // The cache and font were made with new and are released by hand; the renderer lets go through
  // its Ref.
  util::release(font);
  util::release(cache);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontAtlasTest,
                         testing::Values(AtlasCase{"OneAtlas", 12, 1}, AtlasCase{"Retina", 12, 2},
                                         AtlasCase{"SeveralAtlases", 48, 1}),
                         [](testing::TestParamInfo<AtlasCase> const& info) { return info.param.name; });

TEST(FontRendererTest, AFontThatCannotLoadGivesAnEmptyRenderer) {
  test::LogCapture log;
  auto* cache = new FontCache(1);
  auto* font = new Font("No Such Family Anywhere", ui::FONT_STYLE_PLAIN, 12);
  util::Ref<FontRenderer> const renderer = cache->createRenderer(font);
  // Every code, 0 included, must come back without an atlas.
  for (int code = 0; code < 128; ++code) {
    EXPECT_EQ(renderer->getGlyphEntry(static_cast<unsigned char>(code)).atlas, nullptr);
  }
  EXPECT_EQ(renderer->getStringBounds("abc"), ui::Rectangle());
  EXPECT_EQ(renderer->getLineMetrics(*font).getHeight(), 0);
  // The lookup failure is expected in the log at least as many times as codes were asked for.
  EXPECT_GE(log.count("Font: Failed to locate font file for 'No Such Family Anywhere'."), 128);
  util::release(font);
  util::release(cache);
}

}  // namespace
