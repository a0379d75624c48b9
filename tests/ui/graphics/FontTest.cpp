/*
 * Covers Font as a value: equality over family, style and size, where a FontFile never equals a
 * plain Font and two FontFiles also compare paths. It also checks the style bit queries and
 * derived fonts. A derived font changes one field and keeps the others, and a FontFile stays a
 * FontFile with its path. Font::createFont must read the family from a TrueType file and give null
 * for a non-font, a missing path or null. FontMetrics must sum widths before truncating and ignore
 * bytes above 127.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/graphics/Font.h"
#include "ui/graphics/FontFile.h"
#include "ui/graphics/FontMetrics.h"

namespace {

using ui::Font;
using ui::FontFile;

// A system font file; the createFont test needs it installed at this path.
char const kVera[] = "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf";

TEST(FontTest, EqualityComparesFamilyStyleSizeAndKind) {
  Font const plain("SansSerif", ui::FONT_STYLE_BOLD, 12);
  EXPECT_TRUE(plain == Font("SansSerif", ui::FONT_STYLE_BOLD, 12));
  EXPECT_FALSE(plain == Font("SansSerif", ui::FONT_STYLE_BOLD, 13));
  EXPECT_FALSE(plain == Font("SansSerif", ui::FONT_STYLE_PLAIN, 12));
  EXPECT_FALSE(plain == Font("Serif", ui::FONT_STYLE_BOLD, 12));

  // Same family, style and size as plain, yet it equals plain in neither direction.
  FontFile const file("/fonts/a.ttf", "SansSerif", ui::FONT_STYLE_BOLD, 12);
  EXPECT_FALSE(plain == file);
  EXPECT_FALSE(file == plain);
  EXPECT_TRUE(file == FontFile("/fonts/a.ttf", "SansSerif", ui::FONT_STYLE_BOLD, 12));
  EXPECT_FALSE(file == FontFile("/fonts/b.ttf", "SansSerif", ui::FONT_STYLE_BOLD, 12));
}

TEST(FontTest, StyleBitsAndDerivedFonts) {
  Font const font("Monospaced", ui::FONT_STYLE_ITALIC | ui::FONT_STYLE_UNDERLINE, 10);
  EXPECT_FALSE(font.isBold());
  EXPECT_TRUE(font.isItalic());
  EXPECT_TRUE(font.isUnderline());

  util::Ref<Font> const bigger = font.deriveFontWithSize(20);
  EXPECT_STREQ(bigger->getFamily(), "Monospaced");
  EXPECT_EQ(bigger->getStyle(), font.getStyle());
  EXPECT_EQ(bigger->getSize(), 20);

  FontFile const file("/fonts/a.ttf", "Custom", 0, 12);
  util::Ref<Font> const bold = file.deriveFontWithStyle(ui::FONT_STYLE_BOLD);
  // Deriving from a FontFile must give a FontFile, carrying the path along.
  auto const* derived = dynamic_cast<FontFile const*>(bold.get());
  ASSERT_NE(derived, nullptr);
  EXPECT_STREQ(derived->getPath(), "/fonts/a.ttf");
  EXPECT_STREQ(derived->getFamily(), "Custom");
  EXPECT_EQ(derived->getSize(), 12);
  EXPECT_EQ(derived->getStyle(), ui::FONT_STYLE_BOLD);
}

TEST(FontTest, CreateFontReadsTheFamilyFromTheFile) {
  util::Ref<FontFile> const font = Font::createFont(kVera);
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(font->getFamily(), "Bitstream Vera Sans");
  EXPECT_STREQ(font->getPath(), kVera);
  // A font read from a file has style 0 and size 1 until something is derived from it.
  EXPECT_EQ(font->getStyle(), 0);
  EXPECT_EQ(font->getSize(), 1);

  // A file that exists but is not a font gives null, like a missing path or a null one.
  EXPECT_EQ(Font::createFont("/usr/share/doc/ttf-bitstream-vera/copyright"), nullptr);
  EXPECT_EQ(Font::createFont("/nonexistent/font.ttf"), nullptr);
  EXPECT_EQ(Font::createFont(nullptr), nullptr);
}

TEST(FontMetricsTest, WidthsAreSummedBeforeTruncation) {
  double widths[ui::FontMetrics::CHARACTER_COUNT] = {};
  widths['a'] = 2.6;
  widths['b'] = 2.6;
  widths['~'] = 7.9;
  ui::FontMetrics const metrics(widths, 9, -3, 2, 8, 10, 4);
  // 2.6 + 2.6 = 5.2 truncates to 5, whereas truncating each first gives 2 + 2 = 4.
  EXPECT_EQ(metrics.stringWidth("ab"), 5);
  EXPECT_EQ(metrics.charWidth('a') + metrics.charWidth('b'), 4);
  EXPECT_EQ(metrics.charWidth('~'), 7);
  EXPECT_EQ(metrics.stringWidth(nullptr), 0);
  EXPECT_EQ(metrics.stringWidth(""), 0);
  // Bytes above 127 have no glyph and no width.
  EXPECT_EQ(metrics.stringWidth("a\xC3\xA9"), 2);
  EXPECT_EQ(metrics.charWidth('\xFF'), 0);

  // Height is expected to be 14, from 9 + 2 + 3 of the constructor values, and the maximum descent
  // 4.
  EXPECT_EQ(metrics.getHeight(), 9 + 2 + 3);
  EXPECT_EQ(metrics.getMaxDescent(), 4);
  ui::LineMetrics const line = metrics.getLineMetrics();
  EXPECT_EQ(line.getHeight(), 14.0f);
  // 12.75 = 9.5 + 2.25 + 1.0: the negative middle value counts by its magnitude.
  EXPECT_EQ(ui::LineMetrics(9.5f, -2.25f, 1.0f).getHeight(), 12.75f);
}

}  // namespace
