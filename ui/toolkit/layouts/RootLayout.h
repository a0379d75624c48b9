#pragma once

#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

// The layout of a RootPane: the layered and glass panes fill the root pane inside its
// insets, the content pane fills the layered pane, and anything else on the layered pane
// (pop-ups, tool tips) keeps its place at its preferred size. The sizes are the content
// pane's. On any other container, or without the panes, it sizes as empty and places nothing.
class RootLayout : public LayoutManager {
 public:
  // Without a content pane (1000000, 1000000), like other layouts.
  Dimension getMaximumSize(Container const& container) const override;
  // Without a content pane (0, 0); insets are not added.
  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
};

}  // namespace ui
