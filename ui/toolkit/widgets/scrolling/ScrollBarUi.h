#pragma once
// The delegate of a ScrollBar: it paints the thumb only (no track), as a translucent
// rounded bar across the whole width (vertical) or height (horizontal) of the bar. The
// thumb is at least 14 units long; near the end that minimum lets it overrun the bar rather
// than move back. An empty range has no thumb. On a component that is not a ScrollBar it
// paints nothing beyond the background fill.
//
// Thread contract: user-interface thread only.

#include <optional>

#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class ScrollBar;

class ScrollBarUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const& c) const override;
  Dimension getMinimumSize(Component const& c) const override;
  // (12, 40) vertical, (40, 12) horizontal, plus the insets.
  Dimension getPreferredSize(Component const& c) const override;
  void paint(Graphics& g, Component const& c) override;

  // In the bar's coordinates; none while maximum == minimum.
  static std::optional<Rectangle> getThumbBounds(ScrollBar const& bar);

  static constexpr int MINIMUM_THUMB_LENGTH = 14;
};

}  // namespace ui
