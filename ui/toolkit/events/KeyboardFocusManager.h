#pragma once
// The keyboard focus of one panel: which component receives key events, and the Tab /
// Shift-Tab traversal through the tree's focusable leaves. The focus owner is remembered
// weakly: destroying it leaves no owner.
//
// Traversal walks the whole tree above the owner (the cycle root is the topmost ancestor)
// depth first, in child index order, listing leaves only: containers are entered and never
// receive focus by traversal. It wraps around at either end.
//
// Thread contract: user-interface thread only; focus listeners run synchronously inside
// these calls and may change the focus or the tree.

#include "ui/core/detail/WeakPointer.h"

namespace ui {

class Component;

class KeyboardFocusManager {
 public:
  KeyboardFocusManager() = default;
  ~KeyboardFocusManager();
  KeyboardFocusManager(KeyboardFocusManager const&) = delete;
  KeyboardFocusManager& operator=(KeyboardFocusManager const&) = delete;

  Component* getFocusOwner() const { return owner_.get(); }
  // Tells the old owner it lost focus, then the new one (null for none) that it gained it.
  void setFocusOwner(Component* component);
  // Nothing without an owner, or when the owner has no parent. When no other leaf can take
  // focus, the owner keeps it if it still can, else focus is cleared.
  void focusNextComponent();
  void focusPreviousComponent();
  // The topmost ancestor of the owner; null without an owner or when it has no parent.
  Component* getFocusCycleRoot() const;

  // Visible, enabled and focusable (the component itself; its ancestors are not asked).
  static bool isFocusable(Component const& component);

 private:
  // Moves focus `step` (+1 or -1) places along the traversal order.
  void focusAdjacent(int step);

  detail::WeakPointer<Component> owner_;
};

}  // namespace ui
