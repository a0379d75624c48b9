/*
 * Fills the whole component as a rounded rectangle in its background colour, and keeps children
 * off the corners with an empty border as wide as the radius.
 */
#include "ui/toolkit/widgets/RoundedPanelUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/EmptyBorder.h"

namespace ui {

Dimension RoundedPanelUi::getPreferredSize(Component const& c) const {
  Insets const insets = c.getInsets();
  return Dimension(insets.left + insets.right, insets.top + insets.bottom);
}

// Replaces any border the component had. With the default radius 10, the preferred size becomes 20
// by 20.
void RoundedPanelUi::installUi(Component& c) {
  util::Ref<Border> const border =
      util::Ref<Border>::adopt(new EmptyBorder(radius_, radius_, radius_, radius_));
  c.setBorder(border.get());
  c.setOpaque(false);
}

void RoundedPanelUi::paint(Graphics& g, Component const& c) {
  g.setColor(c.getBackgroundColor());
  // Fills the full bounds, not the inner area, so the curve meets the component's edges.
  g.fillRoundRect(0, 0, c.getWidth(), c.getHeight(), radius_, radius_);
}

}  // namespace ui
