#pragma once

namespace ui {

// Which way a search runs from its starting index.
enum Bias : int {
  BIAS_BACKWARD = 0,
  BIAS_FORWARD = 1,
};

}  // namespace ui
