#pragma once

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

// The delegate of a Panel: as small as its insets, as large as anything, and it draws the
// panel's background image at its own size. On a component that is not a Panel it paints
// nothing beyond the background fill.
class PanelUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  Dimension getPreferredSize(Component const& c) const override;
  void paint(Graphics& g, Component const& c) override;
};

}  // namespace ui
