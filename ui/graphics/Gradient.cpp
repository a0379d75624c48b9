/*
 * Colours a point by projecting it onto the segment from point 1 to point 2 and blending the two
 * colours component by component.
 */
#include "ui/graphics/Gradient.h"

#include <cmath>

namespace ui {

Gradient::Gradient(double x1, double y1, Color const& color1, double x2, double y2, Color const& color2)
    : color1_(color1), color2_(color2), point1_(x1, y1), point2_(x2, y2) {}

Color Gradient::getColor(double x, double y) const {
  double const dx = point2_.x - point1_.x;
  double const dy = point2_.y - point1_.y;
  // t is the projection's fraction along the segment: from (0, 0) to (10, 0), the point (4, 7)
  // gives t = 0.4. Coincident points divide 0 by 0, and the NaN result picks colour 2.
  float t = static_cast<float>(((x - point1_.x) * dx + (y - point1_.y) * dy) / (dx * dx + dy * dy));
  if (std::isnan(t) || t > 1) {
    t = 1;
  } else if (t < 0) {
    t = 0;
  }
  float const* c1 = color1_.getComponents();
  float const* c2 = color2_.getComponents();
  return Color(c1[0] + (c2[0] - c1[0]) * t, c1[1] + (c2[1] - c1[1]) * t, c1[2] + (c2[2] - c1[2]) * t,
               c1[3] + (c2[3] - c1[3]) * t);
}

}  // namespace ui
