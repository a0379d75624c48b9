#pragma once
// The layout of a ScrollPane. North (the row header) and south (the horizontal bar) take
// their preferred heights, west (the column header) and east (the vertical bar) their
// preferred widths, and the centre (the viewport) the rest. A bar that is not needed (by its
// policy and by whether the view exceeds the viewport on its axis) takes no space: it is
// placed just outside the content area. The corner slots are recorded but not laid out.
// Viewports are given an extent rather than a size, so that they tell their listeners.
//
// On a container that is not a ScrollPane both policies count as "as needed" without a
// viewport. The slot setters do not revalidate the container.
//
// Thread contract: user-interface thread only.

#include <optional>

#include "ui/core/Orientation.h"
#include "ui/toolkit/layouts/LayoutManager.h"
#include "ui/toolkit/widgets/scrolling/ScrollConstants.h"
#include "util/Ref.h"

namespace ui {

class ScrollPaneLayout : public LayoutManager {
 public:
  ScrollPaneLayout() = default;
  ~ScrollPaneLayout() override;

  using LayoutManager::addLayoutComponent;
  // `constraints` points to a ScrollPaneLayoutLocation, or is null for the centre. A
  // location outside the enumeration is refused with a warning.
  void addLayoutComponent(Component& component, void const* constraints) override;
  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
  // Clears the first slot, in location order, that holds the component.
  void removeLayoutComponent(Component const& component) override;

  // Null when the slot is empty or `location` is not one.
  Component* getLayoutComponent(ScrollPaneLayoutLocation location) const;
  // Whether the pane's bar of that orientation is needed when the viewport has `available`
  // units along it (its current extent when not given).
  static bool isScrollBarNeeded(Container const& container, Orientation orientation,
                                std::optional<double> available = std::nullopt);

 private:
  Dimension getSize(Container const& container, Dimension (Component::*size)() const, bool preferred) const;

  util::Ref<Component> slots_[SCROLL_PANE_LAYOUT_LOCATION__count];
};

}  // namespace ui
