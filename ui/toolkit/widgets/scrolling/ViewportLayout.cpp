/*
 * Sizes and places a viewport's view. It first settles the view size from the extent, the view's
 * maximum and its preferred size, then clamps the view position to that size.
 */
#include "ui/toolkit/widgets/scrolling/ViewportLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/scrolling/Viewport.h"

namespace ui {

Dimension ViewportLayout::getMinimumSize(Container const&) const {
  return Dimension(4, 4);
}

Dimension ViewportLayout::getPreferredSize(Container const& container) const {
  auto const* viewport = dynamic_cast<Viewport const*>(&container);
  return viewport != nullptr ? viewport->getViewSize() : Dimension(0, 0);
}

void ViewportLayout::layoutContainer(Container& container) const {
  auto* viewport = dynamic_cast<Viewport*>(&container);
  Component* view = viewport != nullptr ? viewport->getView() : nullptr;
  if (view == nullptr) {
    return;
  }
  Dimension const extent = viewport->getExtentSize();
  Dimension const maximum = view->getMaximumSize();
  Dimension const preferred = view->getPreferredSize();
  // The preferred size wins over the maximum: extent 200, maximum 100 and preferred 150 give 150;
  // extent 200 with maximum 300 gives 200.
  Dimension const size(std::max(std::min(extent.width, maximum.width), preferred.width),
                       std::max(std::min(extent.height, maximum.height), preferred.height));
  Point const position = viewport->getViewPosition();
  // A view 500 wide with extent 200 turns a position of 400 into 300; a view no wider than the
  // extent gives 0.
  double const x = std::max(std::min(position.x, size.width - extent.width), 0.0);
  double const y = std::max(std::min(position.y, size.height - extent.height), 0.0);
  // Through the viewport, so that its listeners (a scroll pane's bars) hear of a clamped position.
  viewport->setViewSize(size);
  viewport->setViewPosition(Point(x, y));
}

}  // namespace ui
