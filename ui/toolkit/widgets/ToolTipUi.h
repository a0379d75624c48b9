#pragma once
// The delegate of a ToolTip: its text on the look-and-feel's tool-tip colours, measured
// and painted by a label (see ButtonLabel) with 2 units of space on every side. It serves
// tool tips only; on any other component it measures (0, 0) and paints nothing.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class Label;
class ToolTip;

class ToolTipUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const&) const override { return Dimension(1000000, 1000000); }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  // The label's preferred size plus the tip's insets.
  Dimension getPreferredSize(Component const& c) const override;
  // Transparent, with the look-and-feel's tool-tip background and text colours.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

 private:
  static void configureLabel(Label& label, ToolTip const& tip);
};

}  // namespace ui
