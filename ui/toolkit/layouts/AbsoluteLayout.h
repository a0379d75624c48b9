#pragma once

#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

// Leaves every child where it was put and gives it its preferred size. A container laid out
// this way is a validate root: its children's changes never resize it.
class AbsoluteLayout : public LayoutManager {
 public:
  // The extent of the children's locations plus preferred sizes; insets are not added.
  Dimension getMinimumSize(Container const& container) const override { return getPreferredSize(container); }
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
};

}  // namespace ui
