#pragma once

#include "ui/AffineTransform.h"
#include "ui/Rectangle.h"

namespace ui {

// The pixels a graphics draws into: bounds (0, 0, backing width, backing height) and the
// transform from the root component's logical units to those pixels.
struct DeviceConfiguration {
  Rectangle bounds;
  AffineTransform defaultTransform;
};

}  // namespace ui
