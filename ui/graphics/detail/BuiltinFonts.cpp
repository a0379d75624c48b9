/*
 * Maps an exact family name and style to font data embedded in the program by a linear search of a
 * fixed table. Nothing is approximated: an unknown name or a missing style gives null.
 */
#include "ui/graphics/detail/BuiltinFonts.h"

#include <cstring>

#include "ui/graphics/FontStyle.h"

namespace ui::detail {

namespace {

// Holds a reference, so each table row points at the embedded font data rather than copying it.
struct BuiltinFont {
  char const* family;
  int style;
  EmbeddedFont const& data;
};

int const kBold = FONT_STYLE_BOLD;
int const kItalic = FONT_STYLE_ITALIC;

// Searched in order. Serif has no italic faces.
BuiltinFont const kBuiltinFonts[] = {
    {"Digital", FONT_STYLE_PLAIN, kFontDigital},
    {"Digital", kBold, kFontDigitalBold},
    {"Digital", kBold | kItalic, kFontDigitalBoldItalic},
    {"Digital", kItalic, kFontDigitalItalic},
    {"Monospaced", FONT_STYLE_PLAIN, kFontMonospaced},
    {"Monospaced", kBold, kFontMonospacedBold},
    {"Monospaced", kBold | kItalic, kFontMonospacedBoldItalic},
    {"Monospaced", kItalic, kFontMonospacedItalic},
    {"SansSerif", FONT_STYLE_PLAIN, kFontSansSerif},
    {"SansSerif", kBold, kFontSansSerifBold},
    {"SansSerif", kBold | kItalic, kFontSansSerifBoldItalic},
    {"SansSerif", kItalic, kFontSansSerifItalic},
    {"Serif", FONT_STYLE_PLAIN, kFontSerif},
    {"Serif", kBold, kFontSerifBold},
};

}  // namespace

// Both the family name and the style bits must match exactly. strcmp is case-sensitive, and
// `family` must not be null. So "Serif" with kItalic finds no row and returns null, with no
// fallback to the plain face.
EmbeddedFont const* findBuiltinFont(char const* family, int style) {
  for (BuiltinFont const& font : kBuiltinFonts) {
    if (std::strcmp(font.family, family) == 0 && font.style == style) {
      return &font.data;
    }
  }
  return nullptr;
}

}  // namespace ui::detail
