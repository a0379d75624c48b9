#pragma once

#include "ui/core/Object.h"
#include "ui/core/Point.h"

namespace ui {

// Where the pointer was when MouseInfo::createPointerInfo asked.
class PointerInfo : public Object {
 public:
  explicit PointerInfo(Point const& location) : location_(location) {}

  // In screen coordinates, origin at the top left of the primary screen.
  Point getLocation() const { return location_; }

 private:
  Point location_;
};

}  // namespace ui
