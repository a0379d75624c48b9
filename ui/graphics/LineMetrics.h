#pragma once

namespace ui {

// Vertical metrics of a font in logical units; descent is negative (below the baseline).
class LineMetrics {
 public:
  LineMetrics() = default;
  LineMetrics(float ascent, float descent, float leading)
      : ascent_(ascent), descent_(descent), leading_(leading) {}

  float getAscent() const { return ascent_; }
  float getDescent() const { return descent_; }
  float getLeading() const { return leading_; }
  float getHeight() const { return ascent_ - descent_ + leading_; }

 private:
  float ascent_ = 0;
  float descent_ = 0;
  float leading_ = 0;
};

}  // namespace ui
