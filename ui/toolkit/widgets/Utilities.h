#pragma once
// Walks up the component tree: roots, validate roots and coordinate conversion between
// components of one tree. A root's own location never counts: it is the space that its
// descendants' coordinates are measured in (a native panel's content).
//
// Converting between different trees goes through screen coordinates, which only native
// panels give: components outside one answer (0, 0).
//
// Thread contract: user-interface thread only.

#include "ui/core/Point.h"

namespace ui {

class Component;
class NativePanel;
class Window;

class Utilities {
 public:
  Utilities() = delete;

  // The topmost ancestor; the component itself without a parent.
  static Component* getRoot(Component& c);
  // The first of `c` and its ancestors that is a validate root; null when none is.
  static Component* getValidateRoot(Component& c);

  // The first native panel among `c` and its ancestors; null when none is.
  static NativePanel* getNativePanel(Component const& c);
  // The first toolkit window among `c` and its ancestors; null when none is.
  static Window* getWindow(Component const& c);

  // From `from`'s coordinates to `to`'s; between different trees through the screen.
  static Point convertPoint(Component const& from, Point const& p, Component const& to);
  // From `c`'s coordinates to the screen's (origin at the top left of the primary screen)
  // and back, through the native panel above `c`; (0, 0) without one.
  static Point convertPointToScreen(Point const& p, Component const& c);
  static Point convertPointFromScreen(Point const& p, Component const& c);
  // Adds the integer locations of `c` and of each ancestor below `ancestor`; without
  // meeting `ancestor`, up to (and not including) the root.
  static Point convertPointToAncestor(Point const& p, Component const& c, Component const* ancestor);
  // The inverse: subtracts the same locations.
  static Point convertPointFromAncestor(Point const& p, Component const* ancestor, Component const& c);
};

}  // namespace ui
