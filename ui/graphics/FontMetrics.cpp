/*
 * Copies the 128 advance widths and the vertical metrics, and sums string widths from them.
 */
#include "ui/graphics/FontMetrics.h"

namespace ui {

FontMetrics::FontMetrics(double const* widths, int ascent, int descent, int leading, int maxAdvance,
                         int maxAscent, int maxDescent)
    : ascent_(ascent),
      descent_(descent),
      leading_(leading),
      maxAdvance_(maxAdvance),
      maxAscent_(maxAscent),
      maxDescent_(maxDescent) {
  for (int i = 0; i < CHARACTER_COUNT; ++i) {
    widths_[i] = widths[i];
  }
}

int FontMetrics::stringWidth(char const* s) const {
  if (!s) {
    return 0;
  }
  double width = 0;
  // Bytes of 128 and above add 0. Widths 5.6 and 5.6 sum to 11.2 and give 11, where truncating
  // each character would give 10.
  for (; *s; ++s) {
    width += widthOf(*s);
  }
  return static_cast<int>(width);
}

}  // namespace ui
