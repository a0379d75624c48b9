/*
 * Holds a button's flags and action command, and notifies change listeners once per actual change.
 * Armed, pressed, rollover and selected go through setFlag, which ignores equal values and any
 * change while the model is disabled.
 */
#include "ui/toolkit/widgets/buttons/ButtonModel.h"

#include "ui/core/detail/OptionalText.h"
#include "ui/toolkit/events/ChangeEvent.h"

namespace ui {

char const* ButtonModel::getActionCommand() const {
  return detail::textOf(actionCommand_);
}

void ButtonModel::setActionCommand(char const* command) {
  if (detail::assignText(actionCommand_, command)) {
    fireStateChanged();
  }
}

void ButtonModel::setArmed(bool armed) {
  setFlag(armed_, armed);
}

void ButtonModel::setPressed(bool pressed) {
  setFlag(pressed_, pressed);
}

void ButtonModel::setRollover(bool rollover) {
  setFlag(rollover_, rollover);
}

void ButtonModel::setSelected(bool selected) {
  setFlag(selected_, selected);
}

void ButtonModel::setEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  // Cleared without events of their own, so the one notification covers the whole change and a
  // re-enabled model starts with them false.
  armed_ = false;
  pressed_ = false;
  rollover_ = false;
  fireStateChanged();
}

void ButtonModel::setFlag(bool& flag, bool value) {
  if (flag == value || !enabled_) {
    return;
  }
  flag = value;
  fireStateChanged();
}

void ButtonModel::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
