#pragma once
// The delegate of a Label: sizes it to its icon and text plus insets, and paints them where
// the compound-label layout puts them. It serves labels only; on any other component it
// measures (0, 0) and paints nothing.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class LabelUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  Dimension getPreferredSize(Component const& c) const override;
  // The text is drawn in the foreground colour, enabled or not.
  void paint(Graphics& g, Component const& c) override;
};

}  // namespace ui
