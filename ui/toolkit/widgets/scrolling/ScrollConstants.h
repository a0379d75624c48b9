#pragma once
// The enumerations of scroll bars and scroll panes.

namespace ui {

// Which way an increment goes: up (or left) negates it.
enum ScrollDirection : int {
  SCROLL_DIRECTION_DOWN = 0,
  SCROLL_DIRECTION_UP = 1,
  SCROLL_DIRECTION__count = 2
};

// When a scroll pane shows a scroll bar.
enum ScrollBarPolicy : int {
  SCROLL_BAR_POLICY_ALWAYS = 0,
  SCROLL_BAR_POLICY_AS_NEEDED = 1,
  SCROLL_BAR_POLICY_NEVER = 2,
  SCROLL_BAR_POLICY__count = 3
};

enum ScrollPaneCorner : int {
  SCROLL_PANE_CORNER_TOP_LEFT = 0,
  SCROLL_PANE_CORNER_TOP_RIGHT = 1,
  SCROLL_PANE_CORNER_BOTTOM_RIGHT = 2,
  SCROLL_PANE_CORNER_BOTTOM_LEFT = 3,
  SCROLL_PANE_CORNER__count = 4
};

// The slots of a ScrollPaneLayout; a pointer to one is a child's constraints.
enum ScrollPaneLayoutLocation : int {
  SCROLL_PANE_LAYOUT_LOCATION_CENTER = 0,
  SCROLL_PANE_LAYOUT_LOCATION_EAST = 1,
  SCROLL_PANE_LAYOUT_LOCATION_NORTH = 2,
  SCROLL_PANE_LAYOUT_LOCATION_NORTH_EAST = 3,
  SCROLL_PANE_LAYOUT_LOCATION_NORTH_WEST = 4,
  SCROLL_PANE_LAYOUT_LOCATION_SOUTH = 5,
  SCROLL_PANE_LAYOUT_LOCATION_SOUTH_EAST = 6,
  SCROLL_PANE_LAYOUT_LOCATION_SOUTH_WEST = 7,
  SCROLL_PANE_LAYOUT_LOCATION_WEST = 8,
  SCROLL_PANE_LAYOUT_LOCATION__count = 9
};

}  // namespace ui
