/*
 * Two layout orientations: horizontal is zero and vertical is one.
 */
#pragma once

namespace ui {

enum Orientation {
  ORIENT_HORIZONTAL = 0,
  ORIENT_VERTICAL = 1,
};

}  // namespace ui
