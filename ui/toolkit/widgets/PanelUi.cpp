/*
 * Sizes a panel by its insets alone and paints its background image at the origin.
 */
#include "ui/toolkit/widgets/PanelUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Panel.h"

namespace ui {

// Children are not counted. For example, insets of 5 on every side give a preferred size of 10 by
// 10.
Dimension PanelUi::getPreferredSize(Component const& c) const {
  Insets const insets = c.getInsets();
  return Dimension(insets.left + insets.right, insets.top + insets.bottom);
}

void PanelUi::paint(Graphics& g, Component const& c) {
  auto const* panel = dynamic_cast<Panel const*>(&c);
  if (panel != nullptr && panel->getBackgroundImage() != nullptr) {
    g.drawImage(panel->getBackgroundImage(), 0, 0);
  }
}

}  // namespace ui
