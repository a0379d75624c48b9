/*
 * Sizes and paints a Dial from a single icon picked by getIconToShow, so the preferred size always
 * matches what paint draws. Both entry points downcast the component and treat anything that is
 * not a Dial as having no icon.
 */
#include "ui/toolkit/widgets/buttons/DialUi.h"

#include "ui/toolkit/widgets/buttons/Dial.h"

namespace ui {

Dimension DialUi::getPreferredSize(Component const& c) const {
  auto const* dial = dynamic_cast<Dial const*>(&c);
  Icon const* icon = dial != nullptr ? getIconToShow(*dial) : nullptr;
  // Without a Dial or an icon the preferred size is (0, 0).
  return icon != nullptr ? Dimension(icon->getWidth(), icon->getHeight()) : Dimension(0, 0);
}

void DialUi::paint(Graphics& g, Component const& c) {
  auto const* dial = dynamic_cast<Dial const*>(&c);
  if (Icon* icon = dial != nullptr ? getIconToShow(*dial) : nullptr) {
    icon->paint(g, 0, 0);
  }
}

// Checks run in a fixed order: pressed, then rollover (only while enabled), then disabled, then
// normal. For example, a pressed, disabled dial with a pressed icon gets the pressed icon. The
// normal icon may itself be null, and then paint draws nothing.
Icon* DialUi::getIconToShow(Dial const& dial) {
  DialModel const* model = dial.getModel();
  if (model == nullptr || model->getTickCount() == 0) {
    return nullptr;
  }
  // The same model flag picks both the tick and, below, whether the pressed icon is tried.
  unsigned int const tick = model->isPressed() ? model->getPressedTick() : model->getSelectedTick();
  // The model keeps both ticks below the count; checked anyway so that painting never warns.
  if (tick >= dial.getTickCount()) {
    return nullptr;
  }
  if (model->isPressed() && dial.getPressedIcon(tick) != nullptr) {
    return dial.getPressedIcon(tick);
  }
  if (model->isEnabled() && model->isRollover() && dial.isRolloverEnabled() &&
      dial.getRolloverIcon(tick) != nullptr) {
    return dial.getRolloverIcon(tick);
  }
  if (!model->isEnabled() && dial.getDisabledIcon(tick) != nullptr) {
    return dial.getDisabledIcon(tick);
  }
  // Every state-specific icon is absent for this tick, or its state does not hold.
  return dial.getIcon(tick);
}

}  // namespace ui
