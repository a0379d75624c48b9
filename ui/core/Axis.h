#pragma once

namespace ui {

enum Axis : int {
  AXIS_X = 0,
  AXIS_Y = 1,
};

}  // namespace ui
