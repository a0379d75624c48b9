#pragma once

#include "ui/core/Axis.h"
#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

// Stacks the visible children along one axis without gaps. Each starts at its minimum; the
// space left is shared equally among the children that can still grow, repeatedly, until
// every share is taken or every child has reached its maximum. Across the axis each child is
// stretched up to its maximum and then aligned: 0 at the leading edge, 1 at the trailing
// edge. The setters do not revalidate the container.
class BoxLayout : public LayoutManager {
 public:
  explicit BoxLayout(Axis axis = AXIS_X, double alignment = 0.5) : axis_(axis), alignment_(alignment) {}

  Axis getAxis() const { return axis_; }
  void setAxis(Axis axis) { axis_ = axis; }
  double getAlignment() const { return alignment_; }
  void setAlignment(double alignment) { alignment_ = alignment; }

  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;

 private:
  Dimension getSize(Container const& container, Dimension (Component::*size)() const) const;
  void layoutMainAxis(Container& container) const;
  void layoutCrossAxis(Container& container) const;

  Axis axis_;
  double alignment_;
};

}  // namespace ui
