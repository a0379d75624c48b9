/*
 * Sizes and paints a one-unit rectangle around a component: the insets add 1 to each side of a
 * button's margin, and the colour depends on whether the component is enabled.
 */
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"

namespace ui {

Insets ButtonBorder::getBorderInsets(Component const& c) const {
  Insets insets(0, 0, 0, 0);
  if (auto const* button = dynamic_cast<AbstractButton const*>(&c)) {
    insets = button->getMargin();
  }
  // The default margin of 3 gives insets of 4 on every side, and a component that is not a button
  // gets 1.
  return Insets(insets.top + 1, insets.left + 1, insets.bottom + 1, insets.right + 1);
}

void ButtonBorder::paintBorder(Component const& c, Graphics& g, int x, int y, int width, int height) {
  g.setColor(LookAndFeel::getLookAndFeel()->getColor(
      c.isEnabled() ? LOOK_AND_FEEL_COLOR_BUTTON_BORDER : LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER));
  g.drawRect(x, y, width, height);
}

}  // namespace ui
