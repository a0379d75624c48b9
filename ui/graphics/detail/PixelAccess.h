#pragma once
// Unaligned element access and float-to-integer conversions that stay defined for any input.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ui::detail {

template <typename T>
T loadElement(void const* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

template <typename T>
void storeElement(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

// Truncates toward zero and clamps to [low, high]; NaN gives 0.
inline std::int64_t truncateClamped(double value, double low, double high) {
  if (std::isnan(value)) {
    return 0;
  }
  if (value <= low) {
    return static_cast<std::int64_t>(low);
  }
  if (value >= high) {
    return static_cast<std::int64_t>(high);
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace ui::detail
