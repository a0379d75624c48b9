/*
 * Lays out up to five children held in location slots. North and south bands are placed first,
 * then west and east in the height left between them, then the centre in whatever remains.
 * addLayoutComponent fills the slots and removeLayoutComponent empties them. layoutContainer and
 * the size queries read only the slots, never the container's child list. Minimum and preferred
 * sizes share one routine that takes the size accessor as a member pointer, so both are summed the
 * same way.
 */
#include "ui/toolkit/layouts/BorderLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/Container.h"
#include "util/Log.h"

namespace ui {

BorderLayout::~BorderLayout() = default;

void BorderLayout::addLayoutComponent(Component& component, void const* constraints) {
  // A non-null constraint is read as a BorderLayoutLocation, so it must point to one.
  addLayoutComponent(component, constraints != nullptr
                                    ? *static_cast<BorderLayoutLocation const*>(constraints)
                                    : BORDER_LAYOUT_LOCATION_CENTER);
}

void BorderLayout::addLayoutComponent(Component& component, BorderLayoutLocation location) {
  // The location indexes slots_ directly, so it is checked before use.
  if (location < 0 || location >= BORDER_LAYOUT_LOCATION__count) {
    // The message is only formatted when warnings would be reported.
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "BorderLayout::addLayoutComponent: no location " << static_cast<int>(location) << "; refused.";
    }
    return;
  }
  slots_[location].reset(&component);
}

Dimension BorderLayout::getMinimumSize(Container const& container) const {
  return getSize(container, &Component::getMinimumSize);
}

Dimension BorderLayout::getPreferredSize(Container const& container) const {
  return getSize(container, &Component::getPreferredSize);
}

void BorderLayout::layoutContainer(Container& container) const {
  Insets const insets = container.getInsets();
  // These four bound the area still free. Each band shrinks it, so north and south must go before
  // west and east to fix the height between them.
  int top = insets.top;
  int bottom = container.getHeight() - insets.bottom;
  int left = insets.left;
  int right = container.getWidth() - insets.right;
  if (Component* north = slots_[BORDER_LAYOUT_LOCATION_NORTH].get()) {
    // North asks for the full free width. If its maximum is smaller, the offset below centres it:
    // free width 300 and clamped width 200 put it at left + 50.
    setClampedSize(*north, right - left, north->getPreferredSize().getHeight());
    north->setLocation(left + ((right - left) - north->getWidth()) / 2, top);
    // The gap is added only after a band that exists.
    top += north->getHeight() + verticalGap_;
  }
  if (Component* south = slots_[BORDER_LAYOUT_LOCATION_SOUTH].get()) {
    setClampedSize(*south, right - left, south->getPreferredSize().getHeight());
    south->setLocation(left + ((right - left) - south->getWidth()) / 2, bottom - south->getHeight());
    bottom -= south->getHeight() + verticalGap_;
  }
  // Taken after both bands so that west, east and centre share one height. It goes negative when
  // the container is shorter than the bands.
  int const height = bottom - top;
  if (Component* west = slots_[BORDER_LAYOUT_LOCATION_WEST].get()) {
    setClampedSize(*west, west->getPreferredSize().getWidth(), height);
    west->setLocation(left, top + (height - west->getHeight()) / 2);
    left += west->getWidth() + horizontalGap_;
  }
  if (Component* east = slots_[BORDER_LAYOUT_LOCATION_EAST].get()) {
    setClampedSize(*east, east->getPreferredSize().getWidth(), height);
    east->setLocation(right - east->getWidth(), top + (height - east->getHeight()) / 2);
    // Shrinking right leaves the centre exactly the space between the side bands and their gaps.
    right -= east->getWidth() + horizontalGap_;
  }
  if (Component* center = slots_[BORDER_LAYOUT_LOCATION_CENTER].get()) {
    setClampedSize(*center, right - left, height);
    center->setLocation(left + ((right - left) - center->getWidth()) / 2,
                        top + (height - center->getHeight()) / 2);
  }
}

void BorderLayout::removeLayoutComponent(Component const& component) {
  for (util::Ref<Component>& slot : slots_) {
    if (slot.get() == &component) {
      slot = nullptr;
      return;
    }
  }
}

// Follows the same geometry as layoutContainer. Height is the bands plus their gaps plus the
// tallest of west, east and centre. Width is the larger of the widest band and west + east + gaps
// + centre. For example, north 100x20, west 30x50 and centre 80x60 give 116 x 86 before insets.
Dimension BorderLayout::getSize(Container const& container, Dimension (Component::*size)() const) const {
  Dimension total;
  double widest = 0;
  for (BorderLayoutLocation location : {BORDER_LAYOUT_LOCATION_NORTH, BORDER_LAYOUT_LOCATION_SOUTH}) {
    if (Component const* child = slots_[location].get()) {
      Dimension const childSize = (child->*size)();
      // A gap is counted for each present band, matching layoutContainer, which advances past a
      // gap after each band.
      total.height += childSize.height + verticalGap_;
      widest = std::max(widest, childSize.width);
    }
  }
  double tallest = 0;
  for (BorderLayoutLocation location : {BORDER_LAYOUT_LOCATION_WEST, BORDER_LAYOUT_LOCATION_EAST}) {
    if (Component const* child = slots_[location].get()) {
      Dimension const childSize = (child->*size)();
      total.width += childSize.width + horizontalGap_;
      tallest = std::max(tallest, childSize.height);
    }
  }
  if (Component const* center = slots_[BORDER_LAYOUT_LOCATION_CENTER].get()) {
    Dimension const childSize = (center->*size)();
    total.width += childSize.width;
    tallest = std::max(tallest, childSize.height);
  }
  total.height += tallest;
  total.width = std::max(widest, total.width);
  return addInsets(total, container.getInsets());
}

}  // namespace ui
