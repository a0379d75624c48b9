#pragma once
// The layout of a TabbedPane: every page fills the pane below the tab strip (only the
// selected one is visible). Its sizes are those of the pane's delegate ((0, 0) without one).
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

class TabbedPaneLayout : public LayoutManager {
 public:
  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  // A pane lower than the strip gives its pages no height rather than a negative one.
  void layoutContainer(Container& container) const override;
};

}  // namespace ui
