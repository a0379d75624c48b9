#pragma once

#include <cstdint>

namespace ui {

// Factors of the blend function; any other value acts as BLEND_FACTOR_ONE.
enum BlendFactor : std::int32_t {
  BLEND_FACTOR_ONE = 0,
  BLEND_FACTOR_ONE_MINUS_SRC_ALPHA = 1,
  BLEND_FACTOR_SRC_ALPHA = 2,
  BLEND_FACTOR_ZERO = 3,
};

}  // namespace ui
