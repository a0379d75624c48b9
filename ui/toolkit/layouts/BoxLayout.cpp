/*
 * Stacks the visible children along axis_ in two passes. layoutMainAxis sizes and positions them
 * along the axis, then layoutCrossAxis sizes and aligns them across it. Both passes and the size
 * queries work from visibleChildren, a fresh snapshot, so hidden children take no space. The
 * main-axis pass relies on setClampedSize to reveal which children have hit a bound.
 */
#include "ui/toolkit/layouts/BoxLayout.h"

#include <algorithm>
#include <vector>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

namespace {

// Collected anew on each call, in the container's child order.
std::vector<Component*> visibleChildren(Container const& container) {
  std::vector<Component*> children;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    Component* child = container.getComponent(i);
    if (child->isVisible()) {
      children.push_back(child);
    }
  }
  return children;
}

}  // namespace

Dimension BoxLayout::getMinimumSize(Container const& container) const {
  return getSize(container, &Component::getMinimumSize);
}

Dimension BoxLayout::getPreferredSize(Container const& container) const {
  return getSize(container, &Component::getPreferredSize);
}

void BoxLayout::layoutContainer(Container& container) const {
  // The cross pass keeps each child's main-axis size and position, so it runs after those are
  // settled.
  layoutMainAxis(container);
  layoutCrossAxis(container);
}

Dimension BoxLayout::getSize(Container const& container, Dimension (Component::*size)() const) const {
  double along = 0;
  double across = 0;
  for (Component const* child : visibleChildren(container)) {
    Dimension const childSize = (child->*size)();
    // Main-axis sizes add up and cross sizes take the maximum; no gaps are counted.
    along += axis_ == AXIS_X ? childSize.width : childSize.height;
    across = std::max(across, axis_ == AXIS_X ? childSize.height : childSize.width);
  }
  Dimension const total = axis_ == AXIS_X ? Dimension(along, across) : Dimension(across, along);
  return addInsets(total, container.getInsets());
}

void BoxLayout::layoutMainAxis(Container& container) const {
  bool const horizontal = axis_ == AXIS_X;
  auto sizeAlong = [horizontal](Component const& c) { return horizontal ? c.getWidth() : c.getHeight(); };
  // Sizes `c` to `along` on the main axis, keeping its current cross size.
  auto sizeTo = [horizontal](Component& c, int along) {
    if (horizontal) {
      setClampedSize(c, along, c.getHeight());
    } else {
      setClampedSize(c, c.getWidth(), along);
    }
  };

  std::vector<Component*> const children = visibleChildren(container);
  std::vector<Component*> flexible = children;
  for (Component* child : children) {
    // Each child first asks for 0 along the axis, so the clamp leaves it at its minimum, the floor
    // the shares build on.
    sizeTo(*child, 0);
  }
  Insets const insets = container.getInsets();
  int const available = horizontal ? container.getWidth() - insets.left - insets.right
                                   : container.getHeight() - insets.top - insets.bottom;
  // Each round gives the flexible children equal shares of what the others leave. With 300
  // available and three children, one capped at 50, the first share of 100 clamps that child to
  // 50. The next round splits 250 between the other two, 125 each, and nothing clamps, so it
  // stops.
  while (!flexible.empty()) {
    int fixed = 0;
    for (Component const* child : children) {
      fixed += sizeAlong(*child);
    }
    for (Component const* child : flexible) {
      fixed -= sizeAlong(*child);
    }
    // Truncation to int can leave up to flexible.size() - 1 pixels unused: 100 shared by 3 gives
    // 33 each.
    auto const share =
        static_cast<int>(static_cast<double>(available - fixed) / static_cast<double>(flexible.size()));
    std::vector<Component*> stillFlexible;
    for (Component* child : flexible) {
      sizeTo(*child, share);
      // A child whose clamp changed the share has reached a bound and keeps that size from here
      // on.
      if (sizeAlong(*child) == share) {
        stillFlexible.push_back(child);
      }
    }
    // Each round that does not stop here removes at least one child, so the loop ends.
    if (stillFlexible.size() == flexible.size()) {
      break;
    }
    flexible = std::move(stillFlexible);
  }

  // Children go end to end from the leading inset in list order, with no gaps.
  double position = horizontal ? insets.left : insets.top;
  for (Component* child : children) {
    int const along = static_cast<int>(position);
    Rectangle const bounds = child->getBounds();
    child->setLocation(horizontal ? Point(along, bounds.y) : Point(bounds.x, along));
    position += sizeAlong(*child);
  }
}

void BoxLayout::layoutCrossAxis(Container& container) const {
  bool const horizontal = axis_ == AXIS_X;
  Insets const insets = container.getInsets();
  int const leading = horizontal ? insets.top : insets.left;
  int const available = horizontal ? container.getHeight() - insets.top - insets.bottom
                                   : container.getWidth() - insets.left - insets.right;
  for (Component* child : visibleChildren(container)) {
    if (horizontal) {
      setClampedSize(*child, child->getWidth(), available);
    } else {
      setClampedSize(*child, available, child->getHeight());
    }
    int const across = horizontal ? child->getHeight() : child->getWidth();
    // With alignment_ 0.5, 100 available and a child clamped to 60, the child starts at leading +
    // 20. A child that fills or exceeds the space starts at the leading edge.
    int const offset =
        across < available ? static_cast<int>(leading + (available - across) * alignment_) : leading;
    Rectangle const bounds = child->getBounds();
    child->setLocation(horizontal ? Point(bounds.x, offset) : Point(offset, bounds.y));
  }
}

}  // namespace ui
