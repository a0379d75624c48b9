#pragma once

#include "ui/color/Color.h"
#include "ui/core/Point.h"

namespace ui {

// A linear gradient from colour 1 at point 1 to colour 2 at point 2, constant beyond either
// end. When both points coincide it is colour 2 everywhere.
class Gradient : public PaintPattern {
 public:
  Gradient(double x1, double y1, Color const& color1, double x2, double y2, Color const& color2);

  Color const& getColor1() const { return color1_; }
  Color const& getColor2() const { return color2_; }
  Point const& getPoint1() const { return point1_; }
  Point const& getPoint2() const { return point2_; }

  Gradient* clone() const override { return new Gradient(*this); }
  Color getColor(double x, double y) const override;

 private:
  Color color1_;
  Color color2_;
  Point point1_;
  Point point2_;
};

}  // namespace ui
