#pragma once

namespace ui {

class Color;

// A paint: the colour at each point of user space. Plain heap objects; a graphics keeps its
// own clone of the paint it is given.
class PaintPattern {
 public:
  virtual ~PaintPattern() = default;

  // A new copy owned by the caller.
  virtual PaintPattern* clone() const = 0;
  virtual Color getColor(double x, double y) const = 0;
};

}  // namespace ui
