#pragma once
// The layout of a Viewport: the view is at least its preferred size and stretches to the
// extent as far as its maximum allows; the view position is kept inside the view. On a
// container that is not a Viewport it answers (0, 0) as preferred size and places nothing.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

class ViewportLayout : public LayoutManager {
 public:
  // (4, 4).
  Dimension getMinimumSize(Container const& container) const override;
  // The viewport's view size.
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
};

}  // namespace ui
