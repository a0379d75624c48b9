/*
 * Answers questions about a component by walking its parent chain: its root, the nearest validate
 * root, native panel or window, and points moved between coordinate spaces. Conversions within one
 * tree add or subtract the summed locations of the nodes between a component and an ancestor.
 * Conversions across trees go through a native panel's screen coordinates. The root's own location
 * is never counted, because offsetBelow stops at a node with no parent.
 */
#include "ui/toolkit/widgets/Utilities.h"

#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/Window.h"

namespace ui {

namespace {

// Follows getParent() until it is null, so a component without a parent is its own root.
Component const& rootOf(Component const& c) {
  Component const* root = &c;
  while (root->getParent() != nullptr) {
    root = root->getParent();
  }
  return *root;
}

// The sum of the integer locations of `c` and its ancestors below `ancestor` (or the root).
Point offsetBelow(Component const& c, Component const* ancestor) {
  Point offset;
  // Stops at the ancestor or the root, whichever comes first, and adds neither; c at (5, 7) in a
  // panel at (10, 20) under the root gives (15, 27) with a null ancestor and (5, 7) with the
  // panel.
  for (Component const* node = &c; node != ancestor && node->getParent() != nullptr;
       node = node->getParent()) {
    offset.translate(node->getX(), node->getY());
  }
  return offset;
}

}  // namespace

Component* Utilities::getRoot(Component& c) {
  // The const_cast lets one const walk serve this non-const entry point.
  return const_cast<Component*>(&rootOf(c));
}

Component* Utilities::getValidateRoot(Component& c) {
  for (Component* node = &c; node != nullptr; node = node->getParent()) {
    if (node->isValidateRoot()) {
      return node;
    }
  }
  return nullptr;
}

NativePanel* Utilities::getNativePanel(Component const& c) {
  for (Component const* node = &c; node != nullptr; node = node->getParent()) {
    // The nearest NativePanel wins, c itself included.
    if (auto* panel = dynamic_cast<NativePanel const*>(node)) {
      return const_cast<NativePanel*>(panel);
    }
  }
  return nullptr;
}

Window* Utilities::getWindow(Component const& c) {
  for (Component const* node = &c; node != nullptr; node = node->getParent()) {
    if (auto* window = dynamic_cast<Window const*>(node)) {
      return const_cast<Window*>(window);
    }
  }
  return nullptr;
}

Point Utilities::convertPoint(Component const& from, Point const& p, Component const& to) {
  Component const& root = rootOf(from);
  // Different roots mean different trees, so the point goes out to the screen and back; a side
  // with no native panel yields (0, 0) from its step.
  if (&root != &rootOf(to)) {
    return convertPointFromScreen(convertPointToScreen(p, from), to);
  }
  // Up to the shared root, then down to `to`; from at (15, 27) and to at (40, 0) map (0, 0) to
  // (-25, 27).
  return convertPointFromAncestor(convertPointToAncestor(p, from, &root), &root, to);
}

Point Utilities::convertPointToScreen(Point const& p, Component const& c) {
  NativePanel const* panel = getNativePanel(c);
  if (panel == nullptr) {
    return Point();
  }
  // Sums the locations below the panel, then lets the panel map its own space to the screen.
  return panel->toGlobalCoordinates(convertPointToAncestor(p, c, panel));
}

Point Utilities::convertPointFromScreen(Point const& p, Component const& c) {
  NativePanel const* panel = getNativePanel(c);
  if (panel == nullptr) {
    return Point();
  }
  return convertPointFromAncestor(panel->toLocalCoordinates(p), panel, c);
}

Point Utilities::convertPointToAncestor(Point const& p, Component const& c, Component const* ancestor) {
  Point const offset = offsetBelow(c, ancestor);
  return Point(p.x + offset.x, p.y + offset.y);
}

Point Utilities::convertPointFromAncestor(Point const& p, Component const* ancestor, Component const& c) {
  Point const offset = offsetBelow(c, ancestor);
  return Point(p.x - offset.x, p.y - offset.y);
}

}  // namespace ui
