#pragma once

#include "ui/toolkit/layouts/LayoutManager.h"
#include "util/Ref.h"

namespace ui {

// Where a child of a border layout goes; a pointer to one is the child's constraints.
enum BorderLayoutLocation : int {
  BORDER_LAYOUT_LOCATION_CENTER = 0,
  BORDER_LAYOUT_LOCATION_EAST = 1,
  BORDER_LAYOUT_LOCATION_NORTH = 2,
  BORDER_LAYOUT_LOCATION_SOUTH = 3,
  BORDER_LAYOUT_LOCATION_WEST = 4,
  BORDER_LAYOUT_LOCATION__count = 5
};

// North and south take their preferred heights across the whole width, west and east their
// preferred widths in the height between, and the centre takes the rest. A child that cannot
// fill its area (because of its maximum size) is centred in it. Only the children recorded
// in the five slots are laid out; one replaced in its slot stays a child but is left alone.
// The setters do not revalidate the container.
class BorderLayout : public LayoutManager {
 public:
  BorderLayout() = default;
  ~BorderLayout() override;

  int getHorizontalGap() const { return horizontalGap_; }
  void setHorizontalGap(int gap) { horizontalGap_ = gap; }
  int getVerticalGap() const { return verticalGap_; }
  void setVerticalGap(int gap) { verticalGap_ = gap; }

  using LayoutManager::addLayoutComponent;
  // `constraints` points to a BorderLayoutLocation, or is null for the centre. A location
  // outside the enumeration is refused with a warning.
  void addLayoutComponent(Component& component, void const* constraints) override;
  void addLayoutComponent(Component& component, BorderLayoutLocation location);
  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
  // Clears the first slot, centre to west, that holds the child.
  void removeLayoutComponent(Component const& component) override;

 private:
  Dimension getSize(Container const& container, Dimension (Component::*size)() const) const;

  util::Ref<Component> slots_[BORDER_LAYOUT_LOCATION__count];
  int horizontalGap_ = 6;
  int verticalGap_ = 6;
};

}  // namespace ui
