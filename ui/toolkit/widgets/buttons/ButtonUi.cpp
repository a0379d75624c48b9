/*
 * Paints a button as a face and then a centred label: paint calls paintBackground, which fills the
 * face in the colour getBackgroundColor picks, then paintText, which builds a label from the
 * button with the colour and icon the virtual hooks choose. getPreferredSize measures through the
 * same hooks with a ConstButtonLabel, so measuring and painting agree. The static helpers work
 * only from the button and its model, so CheckBoxUi calls them directly.
 */
#include "ui/toolkit/widgets/buttons/ButtonUi.h"

#include <algorithm>

#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"

namespace ui {

Dimension ButtonUi::getPreferredSize(Component const& c) const {
  auto const* button = dynamic_cast<AbstractButton const*>(&c);
  if (button == nullptr) {
    return Dimension(0, 0);
  }
  // Uses the same colour and icon hooks as paintText, so a subclass that changes them changes the
  // measured size too.
  ConstButtonLabel label(c.getGraphics());
  configureLabel(label, *button, getForegroundColor(*button), getIcon(*button), true);
  Dimension const size = label.getPreferredSize();
  Insets const insets = c.getInsets();
  // For example, a label of 60 by 20 in a button with insets of 4 on each side gives 68 by 28.
  return Dimension(size.width + insets.left + insets.right, size.height + insets.top + insets.bottom);
}

void ButtonUi::installUi(Component& c) {
  if (auto* button = dynamic_cast<AbstractButton*>(&c)) {
    button->setHorizontalAlignment(ALIGN_HORIZONTAL_CENTER);
  }
  c.setBackgroundColor(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND));
}

void ButtonUi::paint(Graphics& g, Component const& c) {
  if (auto const* button = dynamic_cast<AbstractButton const*>(&c)) {
    paintBackground(g, *button);
    paintText(g, *button);
  }
}

Color ButtonUi::getBackgroundColor(AbstractButton const& button) const {
  Color const background = button.getBackgroundColor();
  ButtonModel const* model = button.getModel();
  if (model == nullptr) {
    return background;
  }
  // Armed is tested first, so an armed selected button darkens rather than brightens, and a
  // disabled selected one is darker too.
  if (model->isArmed() || !model->isEnabled()) {
    return background.darker();
  }
  if (model->isSelected()) {
    return background.brighter();
  }
  // The model's rollover flag alone is not enough; the button must also allow rollover.
  if (model->isRollover() && button.isRolloverEnabled()) {
    return background.brighter().brighter();
  }
  return background;
}

void ButtonUi::paintBackground(Graphics& g, AbstractButton const& button) const {
  paintFace(g, button, getBackgroundColor(button));
}

void ButtonUi::paintText(Graphics& g, AbstractButton const& button) const {
  ButtonLabel label(&g);
  configureLabel(label, button, getForegroundColor(button), getIcon(button), true);
  // Integer halves of the free space: a 100-wide button with a 60-wide label gives dx 20; a label
  // wider than the button gives a negative dx and overhangs both sides equally.
  int const dx = (button.getWidth() - label.getWidth()) / 2;
  int const dy = (button.getHeight() - label.getHeight()) / 2;
  g.translate(dx, dy);
  label.paint(g);
  // Undoes the shift so later painting through the same graphics keeps the button's origin.
  g.translate(-dx, -dy);
}

Icon* ButtonUi::chooseIcon(AbstractButton const& button) {
  ButtonModel const* model = button.getModel();
  if (model == nullptr) {
    return button.getIcon();
  }
  // Comes before the enabled test; by ButtonModel's rules setEnabled clears armed and setArmed
  // does nothing while disabled, so this branch is reached only for an enabled model.
  if (model->isArmed() && button.getPressedIcon() != nullptr) {
    return button.getPressedIcon();
  }
  // Worked out once because both rollover tests below need the button's permission as well.
  bool const rollover = model->isRollover() && button.isRolloverEnabled();
  if (model->isEnabled()) {
    if (model->isSelected() && rollover && button.getRolloverSelectedIcon() != nullptr) {
      return button.getRolloverSelectedIcon();
    }
    if (model->isSelected() && button.getSelectedIcon() != nullptr) {
      return button.getSelectedIcon();
    }
    if (rollover && button.getRolloverIcon() != nullptr) {
      return button.getRolloverIcon();
    }
  } else {
    if (model->isSelected() && button.getDisabledSelectedIcon() != nullptr) {
      return button.getDisabledSelectedIcon();
    }
    if (button.getDisabledIcon() != nullptr) {
      return button.getDisabledIcon();
    }
  }
  // Each branch falls through when its icon is null, so a selected button without a selected icon
  // still shows the normal one.
  return button.getIcon();
}

Color ButtonUi::getTextColor(AbstractButton const& button) {
  return button.isEnabled() ? button.getForegroundColor()
                            : LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_DISABLED_TEXT);
}

void ButtonUi::configureLabel(Label& label, AbstractButton const& button, Color const& textColor, Icon* icon,
                              bool fillInsets) {
  label.setForegroundColor(textColor);
  label.setBackgroundColor(Color(0, 0, 0, 0));
  // Transparent anyway: an opaque label would only add an invisible fill.
  label.setOpaque(false);
  label.setFont(button.getFont());
  label.setText(button.getText());
  label.setIcon(icon);
  label.setHorizontalAlignment(button.getHorizontalAlignment());
  label.setVerticalAlignment(button.getVerticalAlignment());
  label.setHorizontalTextAlignment(button.getHorizontalTextAlignment());
  label.setVerticalTextAlignment(button.getVerticalTextAlignment());
  label.setIconTextGap(button.getIconTextGap());
  // Without fillInsets the caller positions the label itself and only needs its natural size.
  if (!fillInsets) {
    label.setSize(label.getPreferredSize());
    return;
  }
  Insets const insets = button.getInsets();
  Dimension const minimum = label.getMinimumSize();
  Dimension const maximum = label.getMaximumSize();
  double const width = button.getWidth() - insets.left - insets.right;
  double const height = button.getHeight() - insets.top - insets.bottom;
  // std::clamp needs its lower bound not above its upper one, so a maximum below the minimum is
  // raised to it. With a minimum of 50 and maximum of 200, an interior 80 wide gives 80 and one 30
  // wide gives 50.
  label.setSize(Dimension(std::clamp(width, minimum.width, std::max(minimum.width, maximum.width)),
                          std::clamp(height, minimum.height, std::max(minimum.height, maximum.height))));
}

void ButtonUi::paintFace(Graphics& g, AbstractButton const& button, Color const& face) {
  Insets const insets = button.getInsets();
  Insets const margin = button.getMargin();
  // Each edge is the inset less the margin: an inset of 6 with a margin of 4 starts the face 2
  // units in.
  int const top = insets.top - margin.top;
  int const left = insets.left - margin.left;
  int const bottom = insets.bottom - margin.bottom;
  int const right = insets.right - margin.right;
  int const width = button.getWidth();
  int const height = button.getHeight();
  // Both gradient points share x 0, so the colour changes only from top to bottom.
  g.setPaintPattern(Gradient(0, top, face, 0, height - bottom, face.darker().darker()));
  g.fillRect(left, top, width - left - right, height - top - bottom);
}

}  // namespace ui
