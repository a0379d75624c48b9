#pragma once
// The delegate of a Separator: one unit thick across its orientation, stretchable along it,
// a single unsmoothed line inside the insets. On a component that is not a separator it
// treats it as horizontal.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class SeparatorUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const& c) const override;
  Dimension getMinimumSize(Component const& c) const override;
  Dimension getPreferredSize(Component const& c) const override;
  // Gives the separator its grey line colour as foreground.
  void installUi(Component& c) override;
  // Leaves line smoothing off; the component's state snapshot puts it back.
  void paint(Graphics& g, Component const& c) override;
};

}  // namespace ui
