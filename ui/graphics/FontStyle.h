#pragma once

namespace ui {

// Bits of a font's style word. Underline takes part in comparisons and lookups only; it is
// never drawn.
enum FontStyle : int {
  FONT_STYLE_PLAIN = 0,
  FONT_STYLE_BOLD = 1,
  FONT_STYLE_ITALIC = 2,
  FONT_STYLE_UNDERLINE = 4,
};

}  // namespace ui
