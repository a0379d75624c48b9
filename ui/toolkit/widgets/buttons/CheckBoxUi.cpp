/*
 * Draws a check box inside its insets: when chooseIcon answers null the box is painted at the
 * inset origin and the label is shifted right by TEXT_OFFSET, and when it answers an icon the
 * label shows that icon with no box and no shift. getPreferredSize makes the same choice, so the
 * room it reserves matches what paint draws. The icon, text colour and label set-up come from
 * ButtonUi's static helpers.
 */
#include "ui/toolkit/widgets/buttons/CheckBoxUi.h"

#include <algorithm>

#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"
#include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"

namespace ui {

Dimension CheckBoxUi::getPreferredSize(Component const& c) const {
  auto const* button = dynamic_cast<AbstractButton const*>(&c);
  if (button == nullptr) {
    return Dimension(0, 0);
  }
  Icon* const icon = ButtonUi::chooseIcon(*button);
  ConstButtonLabel label(c.getGraphics());
  ButtonUi::configureLabel(label, *button, ButtonUi::getTextColor(*button), icon, false);
  Insets const insets = c.getInsets();
  // configureLabel without fillInsets has sized the label to its preferred size, so its width is
  // the natural one.
  double const width = insets.left + insets.right + label.getWidth();
  double const height = insets.top + insets.bottom;
  if (icon != nullptr) {
    return Dimension(width, height + label.getHeight());
  }
  // For example, a label of 40 by 12 with insets of 5 gives 5 + 5 + 40 + 18 = 68 wide and 10 +
  // max(12, 14) = 24 high.
  return Dimension(width + TEXT_OFFSET, height + std::max(label.getHeight(), BOX_SIZE));
}

void CheckBoxUi::installUi(Component& c) {
  if (auto* button = dynamic_cast<AbstractButton*>(&c)) {
    button->setHorizontalAlignment(ALIGN_HORIZONTAL_CENTER);
  }
  c.setBackgroundColor(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_BACKGROUND));
}

void CheckBoxUi::paint(Graphics& g, Component const& c) {
  auto const* button = dynamic_cast<AbstractButton const*>(&c);
  if (button == nullptr) {
    return;
  }
  Insets const insets = c.getInsets();
  // Moves the origin inside the insets; the translations below are undone in reverse order before
  // returning.
  g.translate(insets.left, insets.top);
  Icon* const icon = ButtonUi::chooseIcon(*button);
  int shift = 0;
  if (icon == nullptr) {
    paintBox(g, *button);
    shift = TEXT_OFFSET;
  }
  ButtonLabel label(&g);
  ButtonUi::configureLabel(label, *button, ButtonUi::getTextColor(*button), icon, false);
  g.translate(shift, 0);
  label.paint(g);
  g.translate(-shift, 0);
  g.translate(-insets.left, -insets.top);
}

void CheckBoxUi::paintBox(Graphics& g, AbstractButton const& button) {
  LookAndFeel const* lookAndFeel = LookAndFeel::getLookAndFeel();
  ButtonModel const* model = button.getModel();
  bool const enabled = button.isEnabled();
  bool const selected = model != nullptr && model->isSelected();
  g.setColor(lookAndFeel->getColor(enabled ? LOOK_AND_FEEL_COLOR_BUTTON_BORDER
                                           : LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER));
  // Fills the whole box with the border colour; the face drawn 1 unit in on every side leaves that
  // colour as a 1-unit outline.
  g.fillRect(0, 0, BOX_SIZE, BOX_SIZE);
  // Disabled wins over selected for the face, yet the tick below is still drawn for a disabled
  // selected box.
  unsigned int faceIndex = LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND;
  if (!enabled) {
    faceIndex = LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE;
  } else if (selected) {
    faceIndex = LOOK_AND_FEEL_COLOR_CHECK_BOX_SELECTED_FACE;
  }
  Color const face = lookAndFeel->getColor(faceIndex);
  g.setPaintPattern(Gradient(0, 0, face, 0, BOX_SIZE, face.darker().darker()));
  g.fillRect(1, 1, BOX_SIZE - 2, BOX_SIZE - 2);
  if (selected) {
    g.setColor(ButtonUi::getTextColor(button));
    // The tick uses the text colour at line width 2, which is set back to 1 so later drawing on
    // the same graphics is not thickened.
    g.setLineWidth(2);
    g.drawLine(4, 4, 7, 9);
    g.drawLine(7, 9, 14, 0);
    g.setLineWidth(1);
  }
}

}  // namespace ui
