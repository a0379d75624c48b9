/*
 * Places the five laid-out parts of a scroll pane inside a container and computes the container's
 * minimum and preferred sizes. addLayoutComponent records each child in a slot indexed by its
 * location, and removeLayoutComponent clears it. layoutContainer and getSize read only those
 * slots, and they consult isScrollBarNeeded, which combines the pane's policy with its viewport's
 * view and extent. The policies are read from the container itself when it is a ScrollPane, so the
 * decisions follow the policy setters without any extra state here.
 */
#include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "util/Log.h"

namespace ui {

namespace {

// A container that is not a ScrollPane has no policies, so both axes fall back to "as needed".
ScrollBarPolicy policyOf(Container const& container, Orientation orientation) {
  auto const* pane = dynamic_cast<ScrollPane const*>(&container);
  if (pane == nullptr) {
    return SCROLL_BAR_POLICY_AS_NEEDED;
  }
  return orientation == ORIENT_HORIZONTAL ? pane->getHorizontalScrollBarPolicy()
                                          : pane->getVerticalScrollBarPolicy();
}

// Sizes `component` clamped to (width, height) and centres it in the band (x, y, bandWidth,
// bandHeight); a viewport takes the size as its extent.
void place(Component& component, int width, int height, int x, int y, int bandWidth, int bandHeight) {
  // The requested size is clamped with the maximum first and the minimum second, so the minimum
  // wins when the two conflict.
  Dimension const minimum = component.getMinimumSize();
  Dimension const maximum = component.getMaximumSize();
  Dimension const size(std::max(minimum.getWidth(), std::min(width, maximum.getWidth())),
                       std::max(minimum.getHeight(), std::min(height, maximum.getHeight())));
  if (auto* viewport = dynamic_cast<Viewport*>(&component)) {
    viewport->setExtentSize(size);
  } else {
    component.setSize(size);
  }
  // Centring uses the size the component actually took. For example, a band 100 wide holding a
  // component whose maximum width is 60 puts it 20 in from the band's left edge.
  component.setLocation(x + (bandWidth - component.getWidth()) / 2,
                        y + (bandHeight - component.getHeight()) / 2);
}

}  // namespace

ScrollPaneLayout::~ScrollPaneLayout() = default;

void ScrollPaneLayout::addLayoutComponent(Component& component, void const* constraints) {
  ScrollPaneLayoutLocation const location = constraints != nullptr
                                                ? *static_cast<ScrollPaneLayoutLocation const*>(constraints)
                                                : SCROLL_PANE_LAYOUT_LOCATION_CENTER;
  // An out-of-range location is refused before indexing slots_. A valid location replaces whatever
  // component occupied that slot.
  if (location < 0 || location >= SCROLL_PANE_LAYOUT_LOCATION__count) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "ScrollPaneLayout::addLayoutComponent: no location " << static_cast<int>(location)
          << "; refused.";
    }
    return;
  }
  slots_[location].reset(&component);
}

Dimension ScrollPaneLayout::getMinimumSize(Container const& container) const {
  return getSize(container, &Component::getMinimumSize, false);
}

Dimension ScrollPaneLayout::getPreferredSize(Container const& container) const {
  return getSize(container, &Component::getPreferredSize, true);
}

void ScrollPaneLayout::layoutContainer(Container& container) const {
  Insets const insets = container.getInsets();
  Component* north = slots_[SCROLL_PANE_LAYOUT_LOCATION_NORTH].get();
  Component* south = slots_[SCROLL_PANE_LAYOUT_LOCATION_SOUTH].get();
  Component* west = slots_[SCROLL_PANE_LAYOUT_LOCATION_WEST].get();
  Component* east = slots_[SCROLL_PANE_LAYOUT_LOCATION_EAST].get();
  Component* center = slots_[SCROLL_PANE_LAYOUT_LOCATION_CENTER].get();
  int const northHeight = north != nullptr ? north->getPreferredSize().getHeight() : 0;
  int const westWidth = west != nullptr ? west->getPreferredSize().getWidth() : 0;
  int const southHeight = south != nullptr ? south->getPreferredSize().getHeight() : 0;
  int const eastWidth = east != nullptr ? east->getPreferredSize().getWidth() : 0;
  // Decided against the space left, not the viewport's last extent, so that one pass settles.
  int availableWidth = container.getWidth() - insets.left - insets.right - westWidth;
  int availableHeight = container.getHeight() - insets.top - insets.bottom - northHeight;
  // The vertical bar is decided first, and the horizontal one is decided against the width it
  // leaves. For example, in a 200x100 pane with 16-unit bars and a 210x90 view, east is not needed
  // (90 ≤ 100) and south is (210 > 200). East is then rechecked against 84 and becomes needed.
  bool eastNeeded = east != nullptr && isScrollBarNeeded(container, ORIENT_VERTICAL, availableHeight);
  availableWidth -= eastNeeded ? eastWidth : 0;
  bool const southNeeded =
      south != nullptr && isScrollBarNeeded(container, ORIENT_HORIZONTAL, availableWidth);
  if (southNeeded && !eastNeeded) {
    eastNeeded =
        east != nullptr && isScrollBarNeeded(container, ORIENT_VERTICAL, availableHeight - southHeight);
  }
  int const y0 = insets.top + northHeight;
  // A bar that is not needed still gets placed, at y1 or x1, which then sit on the inner edge of
  // the insets, so it lies just outside the content area.
  int const y1 = container.getHeight() - insets.bottom - (southNeeded ? southHeight : 0);
  int const x0 = insets.left + westWidth;
  int const x1 = container.getWidth() - insets.right - (eastNeeded ? eastWidth : 0);
  // Negative spans from a pane smaller than its headers and insets are floored at 0.
  int const width = std::max(x1 - x0, 0);
  int const height = std::max(y1 - y0, 0);
  if (north != nullptr) {
    place(*north, width, northHeight, x0, insets.top, width, northHeight);
  }
  if (south != nullptr) {
    place(*south, width, southHeight, x0, y1, width, southHeight);
  }
  if (west != nullptr) {
    place(*west, westWidth, height, insets.left, y0, westWidth, height);
  }
  if (east != nullptr) {
    place(*east, eastWidth, height, x1, y0, eastWidth, height);
  }
  if (center != nullptr) {
    place(*center, width, height, x0, y0, width, height);
  }
}

// Only the first matching slot is cleared, so a component recorded under two locations keeps its
// second slot.
void ScrollPaneLayout::removeLayoutComponent(Component const& component) {
  for (util::Ref<Component>& slot : slots_) {
    if (slot.get() == &component) {
      slot = nullptr;
      return;
    }
  }
}

Component* ScrollPaneLayout::getLayoutComponent(ScrollPaneLayoutLocation location) const {
  if (location < 0 || location >= SCROLL_PANE_LAYOUT_LOCATION__count) {
    return nullptr;
  }
  return slots_[location].get();
}

// Policy "always" needs the bar, and any policy other than "always" or "as needed" never does. "As
// needed" compares the view's length on that axis with available, or with the current extent when
// available is empty, and answers false without a viewport.
bool ScrollPaneLayout::isScrollBarNeeded(Container const& container, Orientation orientation,
                                         std::optional<double> available) {
  switch (policyOf(container, orientation)) {
    case SCROLL_BAR_POLICY_ALWAYS:
      return true;
    case SCROLL_BAR_POLICY_AS_NEEDED: {
      auto const* pane = dynamic_cast<ScrollPane const*>(&container);
      Viewport const* viewport = pane != nullptr ? pane->getViewport() : nullptr;
      if (viewport == nullptr) {
        return false;
      }
      Dimension const view = viewport->getViewSize();
      Dimension const extent = viewport->getExtentSize();
      bool const horizontal = orientation == ORIENT_HORIZONTAL;
      return (horizontal ? view.width : view.height) >
             available.value_or(horizontal ? extent.width : extent.height);
    }
    default:
      return false;
  }
}

Dimension ScrollPaneLayout::getSize(Container const& container, Dimension (Component::*size)() const,
                                    bool preferred) const {
  auto sizeOf = [&](ScrollPaneLayoutLocation location, bool counts) {
    Component const* child = slots_[location].get();
    // A slot that is empty or does not count contributes 0 by 0.
    return child != nullptr && counts ? (child->*size)() : Dimension(0, 0);
  };
  // The minimum counts a bar unless its policy is "never"; the preferred size only when needed.
  bool const southCounts = preferred ? isScrollBarNeeded(container, ORIENT_HORIZONTAL)
                                     : policyOf(container, ORIENT_HORIZONTAL) != SCROLL_BAR_POLICY_NEVER;
  bool const eastCounts = preferred ? isScrollBarNeeded(container, ORIENT_VERTICAL)
                                    : policyOf(container, ORIENT_VERTICAL) != SCROLL_BAR_POLICY_NEVER;
  Dimension const north = sizeOf(SCROLL_PANE_LAYOUT_LOCATION_NORTH, true);
  Dimension const south = sizeOf(SCROLL_PANE_LAYOUT_LOCATION_SOUTH, southCounts);
  Dimension const west = sizeOf(SCROLL_PANE_LAYOUT_LOCATION_WEST, true);
  Dimension const east = sizeOf(SCROLL_PANE_LAYOUT_LOCATION_EAST, eastCounts);
  Dimension const center = sizeOf(SCROLL_PANE_LAYOUT_LOCATION_CENTER, true);
  // The side columns add widths and the top and bottom rows add heights, while the middle takes
  // the widest or tallest of its pieces. For example, west 20, east 16 and a centre 300 wide with
  // headers narrower give a width of 336 before the insets.
  Dimension total(west.width + east.width, north.height + south.height);
  total.width += std::max(center.width, std::max(north.width, south.width));
  total.height += std::max(center.height, std::max(west.height, east.height));
  return addInsets(total, container.getInsets());
}

}  // namespace ui
