/*
 * Base behaviour for layouts: constraints are not recorded, the maximum size is unbounded, and two
 * static helpers serve subclasses when they size children and add insets.
 */
#include "ui/toolkit/layouts/LayoutManager.h"

#include <algorithm>

#include "ui/toolkit/widgets/Component.h"

namespace ui {

void LayoutManager::addLayoutComponent(Component&, void const*) {}

Dimension LayoutManager::getMaximumSize(Container const&) const {
  return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
}

void LayoutManager::removeLayoutComponent(Component const&) {}

void LayoutManager::setClampedSize(Component& component, int width, int height) {
  Dimension const minimum = component.getMinimumSize();
  Dimension const maximum = component.getMaximumSize();
  // Example: width 300 with minimum 20 and maximum 200 gives max(20, min(300, 200)) = 200, while
  // width 5 gives max(20, 5) = 20.
  component.setSize(std::max(minimum.getWidth(), std::min(width, maximum.getWidth())),
                    std::max(minimum.getHeight(), std::min(height, maximum.getHeight())));
}

Dimension LayoutManager::addInsets(Dimension const& size, Insets const& insets) {
  return Dimension(size.width + insets.left + insets.right, size.height + insets.top + insets.bottom);
}

}  // namespace ui
