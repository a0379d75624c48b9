/*
 * Alignment codes. Centre is 0 horizontally but 1 vertically, so the two enums cannot be mixed.
 */
#pragma once

namespace ui {

enum HorizontalAlignment : int {
  ALIGN_HORIZONTAL_CENTER = 0,
  ALIGN_HORIZONTAL_LEFT = 1,
  ALIGN_HORIZONTAL_RIGHT = 2,
};

enum VerticalAlignment : int {
  ALIGN_VERTICAL_BOTTOM = 0,
  ALIGN_VERTICAL_CENTER = 1,
  ALIGN_VERTICAL_TOP = 2,
};

}  // namespace ui
