/*
 * Sizes each child to its preferred size without moving it, and reports as the preferred extent
 * the furthest right and bottom edges that any child reaches.
 */
#include "ui/toolkit/layouts/AbsoluteLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

Dimension AbsoluteLayout::getPreferredSize(Container const& container) const {
  Dimension extent;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    Component const& child = *container.getComponent(i);
    Dimension const preferred = child.getPreferredSize();
    // A child at x 10 with preferred width 40 pushes the extent to at least 50 wide.
    extent.width = std::max(extent.width, child.getX() + preferred.width);
    extent.height = std::max(extent.height, child.getY() + preferred.height);
  }
  return extent;
}

void AbsoluteLayout::layoutContainer(Container& container) const {
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    Component& child = *container.getComponent(i);
    // Only the size changes; the child keeps whatever location it was given.
    child.setSize(child.getPreferredSize());
  }
}

}  // namespace ui
