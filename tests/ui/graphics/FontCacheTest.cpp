/*
 * Tests FontCache: its built-in faces against installed font files, metrics and glyph bitmaps at
 * scales 1 and 2, lookup of installed families by name, zero results for fonts that cannot be
 * used, glyph vector layout, and the most-recently-used cache of glyph vectors. The font files
 * come from fixed system directories, so these fonts must be installed. Lookups that fail give
 * null faces, null vectors or all-zero metrics, and some failures log a line on every attempt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/FontFile.h"
#include "ui/graphics/GlyphVector.h"
#include "ui/graphics/Raster.h"

namespace {

using ui::Font;
using ui::FontCache;
using ui::FontFile;

std::string const kDseg = "/usr/share/fonts/truetype/dseg/";
std::string const kVera = "/usr/share/fonts/truetype/ttf-bitstream-vera/";

// style pairs with the file names: 1 bold, 2 italic, 3 bold italic, 0 plain.
struct BuiltinCase {
  char const* family;
  int style;
  std::string file;
};

// Each built-in face must measure exactly like the Debian file it was compiled from.
class BuiltinFontTest : public testing::TestWithParam<BuiltinCase> {};

TEST_P(BuiltinFontTest, MatchesTheInstalledFile) {
  BuiltinCase const& c = GetParam();
  auto* cache = new FontCache(1);
  Font const builtin(c.family, c.style, 12);
  // The family name matches nothing built in, so these metrics can only come from the file at that
  // path.
  FontFile const file(c.file.c_str(), "not a built-in family", c.style, 12);
  ASSERT_NE(cache->getFace(builtin), nullptr);
  ui::FontMetrics const expected = cache->getFontMetrics(file);
  ui::FontMetrics const actual = cache->getFontMetrics(builtin);
  EXPECT_GT(actual.getAscent(), 0);
  // Descent is measured downward as a negative number, as the -0.236 em check below also shows.
  EXPECT_LE(actual.getDescent(), 0);
  EXPECT_EQ(actual.getAscent(), expected.getAscent());
  EXPECT_EQ(actual.getDescent(), expected.getDescent());
  EXPECT_EQ(actual.getLeading(), expected.getLeading());
  EXPECT_EQ(actual.getMaxAdvance(), expected.getMaxAdvance());
  // Every character code the metrics cover must have the same advance.
  for (int c = 0; c < ui::FontMetrics::CHARACTER_COUNT; ++c) {
    EXPECT_EQ(actual.getWidth(static_cast<unsigned char>(c)),
              expected.getWidth(static_cast<unsigned char>(c)));
  }
  util::release(cache);
}

INSTANTIATE_TEST_SUITE_P(Faces, BuiltinFontTest,
                         testing::Values(BuiltinCase{"Digital", 0, kDseg + "DSEG7Classic-Regular.ttf"},
                                         BuiltinCase{"Digital", 1, kDseg + "DSEG7Classic-Bold.ttf"},
                                         BuiltinCase{"Digital", 3, kDseg + "DSEG7Classic-BoldItalic.ttf"},
                                         BuiltinCase{"Digital", 2, kDseg + "DSEG7Classic-Italic.ttf"},
                                         BuiltinCase{"Monospaced", 0, kVera + "VeraMono.ttf"},
                                         BuiltinCase{"Monospaced", 1, kVera + "VeraMoBd.ttf"},
                                         BuiltinCase{"Monospaced", 3, kVera + "VeraMoBI.ttf"},
                                         BuiltinCase{"Monospaced", 2, kVera + "VeraMoIt.ttf"},
                                         BuiltinCase{"SansSerif", 0, kVera + "Vera.ttf"},
                                         BuiltinCase{"SansSerif", 1, kVera + "VeraBd.ttf"},
                                         BuiltinCase{"SansSerif", 3, kVera + "VeraBI.ttf"},
                                         BuiltinCase{"SansSerif", 2, kVera + "VeraIt.ttf"},
                                         BuiltinCase{"Serif", 0, kVera + "VeraSe.ttf"},
                                         BuiltinCase{"Serif", 1, kVera + "VeraSeBd.ttf"}),
                         [](testing::TestParamInfo<BuiltinCase> const& info) {
                           // Builds names such as DigitalStyle0, one per case.
                           return std::string(info.param.family) + "Style" + std::to_string(info.param.style);
                         });

TEST(FontCacheTest, MetricsFollowTheFontSizeInLogicalUnitsAtAnyScale) {
  auto* normal = new FontCache(1);
  auto* retina = new FontCache(2);
  Font const font("SansSerif", ui::FONT_STYLE_PLAIN, 20);
  ui::FontMetrics const one = normal->getFontMetrics(font);
  ui::FontMetrics const two = retina->getFontMetrics(font);
  // Vera's ascender is 0.928 em and its descender 0.236 em; FreeType rounds them to pixels.
  EXPECT_NEAR(one.getAscent(), 0.928 * 20, 1);
  EXPECT_NEAR(one.getDescent(), -0.236 * 20, 1);
  // At scale 2, metrics stay in logical units and so match scale 1 to within rounding.
  EXPECT_NEAR(two.getAscent(), one.getAscent(), 1);
  EXPECT_NEAR(two.getWidth('W'), one.getWidth('W'), 0.5);

  // Glyph bitmaps are in device pixels: twice as tall at scale 2.
  FontCache::HeldGlyphVector const small = normal->createGlyphVector(font, "H");
  FontCache::HeldGlyphVector const large = retina->createGlyphVector(font, "H");
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NEAR(large->getGlyphMetrics(0).getBounds().height, 2 * small->getGlyphMetrics(0).getBounds().height,
              1);
  util::release(normal);
  util::release(retina);
}

TEST(FontCacheTest, InstalledFontsAreFoundByExactFamilyName) {
  // Captures even debug output, so the empty log below means the name lookup logged nothing at
  // all.
  test::LogCapture log(util::LOG_LEVEL_DEBUG4);
  auto* cache = new FontCache(1);
  ui::FontMetrics const installed =
      cache->getFontMetrics(Font("Bitstream Vera Sans", ui::FONT_STYLE_BOLD, 12));
  ui::FontMetrics const builtin = cache->getFontMetrics(Font("SansSerif", ui::FONT_STYLE_PLAIN, 12));
  // The file found by name is used for every style.
  EXPECT_EQ(installed.getWidth('m'), builtin.getWidth('m'));
  EXPECT_TRUE(log.lines().empty());

  // No italic serif is built in, and fontconfig has no family that is named just "Serif".
  Font const italicSerif("Serif", ui::FONT_STYLE_ITALIC, 12);
  // Four separate calls each try to load the face again and each log once.
  EXPECT_EQ(cache->getFace(italicSerif), nullptr);
  EXPECT_EQ(cache->getFontMetrics(italicSerif).getAscent(), 0);
  EXPECT_EQ(cache->getLineMetrics(italicSerif).getHeight(), 0);
  EXPECT_EQ(cache->createGlyphVector(italicSerif, "x"), nullptr);
  // A failed load is not remembered: every attempt looks again.
  EXPECT_EQ(log.count("Font: Failed to locate font file for 'Serif'."), 4);
  util::release(cache);
}

TEST(FontCacheTest, UnusableFontsGiveZeroMetrics) {
  test::LogCapture log(util::LOG_LEVEL_DEBUG4);
  std::string const damaged = testing::TempDir() + "damaged.ttf";
  {
    std::ifstream in(kVera + "Vera.ttf", std::ios::binary);
    std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    // Keeps only the first 300 bytes of a valid font, enough to look like a font file but not to
    // load.
    std::ofstream(damaged, std::ios::binary).write(bytes.data(), 300);
  }
  auto* cache = new FontCache(1);
  struct Case {
    char const* name;
    Font const* font;
    char const* logged;
  };
  FontFile const truncated(damaged.c_str(), "Damaged", 0, 12);
  FontFile const missing("/nonexistent/font.ttf", "Missing", 0, 12);
  // Sizes 0 and 100000 fall outside the range the cache accepts for a face.
  Font const zero("SansSerif", 0, 0);
  Font const huge("SansSerif", 0, 100000);
  for (Case const& c : {Case{"truncated file", &truncated, nullptr}, Case{"missing file", &missing, nullptr},
                        Case{"size 0", &zero, "Font: Cannot use size 0 for 'SansSerif'."},
                        Case{"size 100000", &huge, "Font: Cannot use size 100000 for 'SansSerif'."}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    EXPECT_EQ(cache->getFace(*c.font), nullptr);
    EXPECT_EQ(cache->getFontMetrics(*c.font).stringWidth("abc"), 0);
    // Each of the two attempts logs again.
    EXPECT_EQ(log.lines().size(), c.logged ? 2u : 0u);
    if (c.logged) {
      EXPECT_EQ(log.count(c.logged), 2);
    }
  }
  util::release(cache);
}

TEST(FontCacheTest, GlyphVectorsLayOutTheTextFromThePen) {
  auto* cache = new FontCache(1);
  Font const font("SansSerif", ui::FONT_STYLE_PLAIN, 16);
  FontCache::HeldGlyphVector const vector = cache->createGlyphVector(font, "AV\xE2\x82\xAC.");
  ASSERT_NE(vector, nullptr);
  // The three bytes of the euro sign have no glyph.
  ASSERT_EQ(vector->getGlyphCount(), 3u);
  ui::FontMetrics const metrics = cache->getFontMetrics(font);
  double pen = 0;
  double right = 0;
  for (unsigned int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ui::GlyphMetrics const glyph = vector->getGlyphMetrics(i);
    // Each glyph starts where the previous advance ended, so positions are running sums of
    // advances on the baseline.
    EXPECT_EQ(vector->getGlyphPosition(i), ui::Point(pen, 0));
    EXPECT_NEAR(glyph.getAdvanceX(), metrics.getWidth("AV."[i]), 1e-3);
    EXPECT_EQ(glyph.getAdvanceY(), 0);
    // Pixel bounds are the glyph's own bounds moved by its pen position and by the given origin.
    ui::Rectangle const moved = vector->getGlyphPixelBounds(i, ui::Point(100, 50));
    EXPECT_EQ(moved.x, glyph.getBounds().x + pen + 100);
    EXPECT_EQ(moved.y, glyph.getBounds().y + 50);
    right = std::max(right, glyph.getBounds().x + pen + glyph.getAdvanceX());
    pen += glyph.getAdvanceX();
  }
  // Overall bounds start at the origin, and their width reaches the right edge of the furthest
  // glyph.
  ui::Rectangle const overall = vector->getPixelBounds(ui::Point(3, 4));
  EXPECT_EQ(overall.x, 3);
  EXPECT_EQ(overall.y, 4);
  EXPECT_DOUBLE_EQ(overall.width, right);

  std::unique_ptr<ui::Raster> const raster = vector->createGlyphRaster(0);
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->getBounds(), vector->getGlyphMetrics(0).getBounds());
  float maximum = 0;
  for (int y = raster->getMinY(); y < raster->getMinY() + raster->getHeight(); ++y) {
    for (int x = raster->getMinX(); x < raster->getMinX() + raster->getWidth(); ++x) {
      unsigned char const* pixel = raster->getPixel(x, y);
      // Glyph rasters are white, and coverage is carried in alpha alone.
      EXPECT_EQ(raster->getColorModel()->getRed(pixel), 1.0f);
      EXPECT_EQ(raster->getColorModel()->getBlue(pixel), 1.0f);
      maximum = std::max(maximum, raster->getColorModel()->getAlpha(pixel));
    }
  }
  EXPECT_EQ(maximum, 1.0f);
  // Index 3 is past the three glyphs, and null text gives no vector.
  EXPECT_EQ(vector->createGlyphRaster(3), nullptr);
  EXPECT_EQ(cache->createGlyphVector(font, nullptr), nullptr);
  util::release(cache);
}

int referencesOf(ui::GlyphVector* vector) {
  // Glyph vectors expose their count only through the Object base, hence the cast.
  return dynamic_cast<ui::Object*>(vector)->getRefCount();
}

TEST(FontCacheTest, KeepsTheMostRecentlyUsedGlyphVectors) {
  auto* cache = new FontCache(1);
  Font const font("Monospaced", ui::FONT_STYLE_PLAIN, 10);
  FontCache::HeldGlyphVector const oldest = cache->createGlyphVector(font, "oldest");
  FontCache::HeldGlyphVector const reused = cache->createGlyphVector(font, "reused");
  // One reference from the cache and one from the holder.
  EXPECT_EQ(referencesOf(oldest.get()), 2);
  // Each made and given back at once.
  for (int i = 0; i < 254; ++i) {
    cache->createGlyphVector(font, std::to_string(i).c_str());
  }
  EXPECT_EQ(cache->getGlyphVectorCount(), ui::FontCache::GLYPH_VECTOR_CAPACITY);

  // Asking again moves an entry to the front and hands out the cached vector.
  {
    FontCache::HeldGlyphVector const again = cache->createGlyphVector(font, "reused");
    EXPECT_EQ(again.get(), reused.get());
    // The cache's, reused's and again's references.
    EXPECT_EQ(referencesOf(reused.get()), 3);
  }

  // The 257th text evicts the least recently used one, which is now "oldest".
  cache->createGlyphVector(font, "newest");
  EXPECT_EQ(cache->getGlyphVectorCount(), ui::FontCache::GLYPH_VECTOR_CAPACITY);
  // Only the holder's reference is left after eviction; reused keeps both, since it was moved to
  // the front.
  EXPECT_EQ(referencesOf(oldest.get()), 1);
  EXPECT_EQ(referencesOf(reused.get()), 2);

  // An evicted vector stays usable by whoever still holds it; a held vector keeps its cache,
  // and with it the cache's own reference to a vector still listed.
  util::release(cache);
  // "oldest" has six characters, and the vector still answers after its cache is released.
  EXPECT_EQ(oldest->getGlyphCount(), 6u);
  EXPECT_EQ(referencesOf(reused.get()), 2);
}

}  // namespace
