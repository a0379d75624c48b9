#pragma once

#include "ui/core/AffineTransform.h"
#include "ui/core/Rectangle.h"

namespace ui {

// The pixels a graphics draws into: bounds (0, 0, backing width, backing height) and the
// transform from the root component's logical units to those pixels.
struct DeviceConfiguration {
  Rectangle bounds;
  AffineTransform defaultTransform;
};

}  // namespace ui
