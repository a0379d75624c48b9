#pragma once
// Places the children of a container and answers its size hints. A container retains its
// layout; a layout may be shared only by containers that lay out alike.
//
// Thread contract: user-interface thread only.

#include "ui/core/Dimension.h"
#include "ui/core/Insets.h"
#include "ui/core/Object.h"

namespace ui {

class Component;
class Container;

class LayoutManager : public Object {
 public:
  // Records the child with the container's constraints (their meaning is the layout's own).
  virtual void addLayoutComponent(Component& component, void const* constraints);
  virtual Dimension getMaximumSize(Container const& container) const;
  virtual Dimension getMinimumSize(Container const& container) const = 0;
  virtual Dimension getPreferredSize(Container const& container) const = 0;
  virtual void layoutContainer(Container& container) const = 0;
  virtual void removeLayoutComponent(Component const& component);

  void addLayoutComponent(Component& component) { addLayoutComponent(component, nullptr); }

 protected:
  // Sizes `component` to (width, height) kept within its minimum and maximum sizes (taken
  // as whole units); a minimum above the maximum wins.
  static void setClampedSize(Component& component, int width, int height);
  // width + left + right, height + top + bottom.
  static Dimension addInsets(Dimension const& size, Insets const& insets);
};

}  // namespace ui
