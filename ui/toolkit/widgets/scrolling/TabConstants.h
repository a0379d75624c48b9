#pragma once
// The enumerations of tabbed panes. They are stored and reported; the tab strip is laid out
// the same way whatever their values.

namespace ui {

enum TabLayout : int { TAB_LAYOUT_SCROLL = 0, TAB_LAYOUT_WRAP = 1, TAB_LAYOUT__count = 2 };

enum TabPlacement : int {
  TAB_PLACEMENT_BOTTOM = 0,
  TAB_PLACEMENT_LEFT = 1,
  TAB_PLACEMENT_RIGHT = 2,
  TAB_PLACEMENT_TOP = 3,
  TAB_PLACEMENT__count = 4
};

}  // namespace ui
