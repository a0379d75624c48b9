#pragma once

#include "ui/graphics/LineMetrics.h"

namespace ui {

// Advance widths of the character codes 0 to 127 and the vertical metrics of a font, in
// logical units. Descent is negative while max descent is positive. Bytes of 128 and above
// have no glyph and measure 0.
class FontMetrics {
 public:
  static constexpr int CHARACTER_COUNT = 128;

  // All zero.
  FontMetrics() = default;
  FontMetrics(double const* widths, int ascent, int descent, int leading, int maxAdvance, int maxAscent,
              int maxDescent);

  // The width truncated to int.
  int charWidth(char c) const { return static_cast<int>(widthOf(c)); }
  int getAscent() const { return ascent_; }
  int getDescent() const { return descent_; }
  int getLeading() const { return leading_; }
  int getMaxAdvance() const { return maxAdvance_; }
  int getMaxAscent() const { return maxAscent_; }
  int getMaxDescent() const { return maxDescent_; }
  int getHeight() const { return ascent_ + leading_ - descent_; }
  LineMetrics getLineMetrics() const {
    return LineMetrics(static_cast<float>(ascent_), static_cast<float>(descent_),
                       static_cast<float>(leading_));
  }
  // The widths summed in double precision and truncated once; 0 for null.
  int stringWidth(char const* s) const;
  double getWidth(unsigned char c) const { return c < CHARACTER_COUNT ? widths_[c] : 0; }

 private:
  double widthOf(char c) const { return getWidth(static_cast<unsigned char>(c)); }

  double widths_[CHARACTER_COUNT] = {};
  int ascent_ = 0;
  int descent_ = 0;
  int leading_ = 0;
  int maxAdvance_ = 0;
  int maxAscent_ = 0;
  int maxDescent_ = 0;
};

}  // namespace ui
