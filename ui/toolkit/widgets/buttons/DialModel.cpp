/*
 * Holds a dial's state, and every setter follows one pattern: refuse an out-of-range tick, return
 * when nothing would change, else store and fire one change event. setTickCount pulls the selected
 * and pressed ticks back into range, so both stay valid tick indexes whenever there is at least
 * one tick.
 */
#include "ui/toolkit/widgets/buttons/DialModel.h"

#include <cmath>

#include "ui/core/detail/IndexCheck.h"
#include "ui/core/detail/OptionalText.h"
#include "ui/toolkit/events/ChangeEvent.h"

namespace ui {

char const* DialModel::getActionCommand() const {
  return detail::textOf(actionCommand_);
}

void DialModel::setActionCommand(char const* command) {
  // assignText reports whether the stored text changed, so setting the same command fires nothing.
  if (detail::assignText(actionCommand_, command)) {
    fireStateChanged();
  }
}

void DialModel::setTickCount(unsigned int count) {
  if (count == getTickCount()) {
    return;
  }
  tickAngles_.resize(count, 0.0f);
  // Shrinking from 5 ticks to 3 with tick 4 selected moves the selection to 0; a pressed tick of 4
  // then also becomes 0.
  if (selectedTick_ >= count) {
    selectedTick_ = 0;
  }
  // A pressed tick past the end would name an icon that no longer exists.
  if (pressedTick_ >= count) {
    pressedTick_ = selectedTick_;
  }
  fireStateChanged();
}

float DialModel::getTickAngle(unsigned int tick) const {
  if (!detail::checkIndex("DialModel::getTickAngle", tick, getTickCount())) {
    return 0.0f;
  }
  return tickAngles_[tick];
}

void DialModel::setTickAngle(unsigned int tick, float angle) {
  if (!detail::checkIndex("DialModel::setTickAngle", tick, getTickCount()) || tickAngles_[tick] == angle) {
    return;
  }
  tickAngles_[tick] = angle;
  fireStateChanged();
}

void DialModel::setSelectedTick(unsigned int tick) {
  if (!detail::checkIndex("DialModel::setSelectedTick", tick, getTickCount()) || tick == selectedTick_) {
    return;
  }
  selectedTick_ = tick;
  // Moving the pressed tick too keeps the tick shown while held in step with the new selection.
  pressedTick_ = tick;
  fireStateChanged();
}

void DialModel::setPressedTick(unsigned int tick) {
  if (!detail::checkIndex("DialModel::setPressedTick", tick, getTickCount()) || tick == pressedTick_ ||
      !enabled_) {
    return;
  }
  pressedTick_ = tick;
  fireStateChanged();
}

void DialModel::setEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    fireStateChanged();
  }
}

void DialModel::setPressed(bool pressed) {
  if (pressed != pressed_ && enabled_) {
    pressed_ = pressed;
    fireStateChanged();
  }
}

void DialModel::setRollover(bool rollover) {
  if (rollover != rollover_) {
    rollover_ = rollover;
    fireStateChanged();
  }
}

unsigned int DialModel::getClosestTick(float angle) const {
  unsigned int closest = 0;
  // Also covers the empty model, where there is no angle to read.
  if (tickAngles_.size() < 2) {
    return closest;
  }
  float nearest = std::fabs(tickAngles_[0] - angle);
  for (unsigned int tick = 1; tick < getTickCount(); ++tick) {
    float const distance = std::fabs(tickAngles_[tick] - angle);
    // Strict comparison keeps the earlier tick on ties; with angles 0, 90 and 180, an angle of 100
    // picks tick 1, which is 10 away.
    if (distance < nearest) {
      nearest = distance;
      closest = tick;
    }
  }
  return closest;
}

void DialModel::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
