/*
 * Four integer margins in top, left, bottom, right order, each zero by default, compared member by
 * member.
 */
#pragma once

#include <cstdint>

namespace ui {

// Margins in whole logical units.
class Insets {
 public:
  Insets() = default;
  Insets(int top, int left, int bottom, int right) : top(top), left(left), bottom(bottom), right(right) {}

  bool operator==(Insets const&) const = default;

  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t bottom = 0;
  std::int32_t right = 0;
};

}  // namespace ui
