#pragma once
// The state of a dial: one angle per tick (degrees, 0 at three o'clock, counter-clockwise),
// the selected tick, the tick shown while the button is held (the pressed tick), the
// enabled, pressed and rollover flags and an action command. Changes are told to the change
// listeners, once per change.
//
// Tick indexes come from documents and scripts: one that is not below the tick count is
// refused with a warning, changing nothing (getters answer 0).
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>
#include <vector>

#include "ui/core/Object.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace ui {

class DialModel : public Object {
 public:
  DialModel() = default;

  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // Null when there is none.
  char const* getActionCommand() const;
  // Copies `command` (null for none).
  void setActionCommand(char const* command);

  unsigned int getTickCount() const { return static_cast<unsigned int>(tickAngles_.size()); }
  // Keeps the angles of the ticks that remain, new ticks at angle 0. A selected (or
  // pressed) tick that no longer exists falls back to tick 0 (the selected tick).
  void setTickCount(unsigned int count);
  float getTickAngle(unsigned int tick) const;
  void setTickAngle(unsigned int tick, float angle);

  unsigned int getSelectedTick() const { return selectedTick_; }
  // Also moves the pressed tick; works while disabled.
  void setSelectedTick(unsigned int tick);
  unsigned int getPressedTick() const { return pressedTick_; }
  // Only while enabled.
  void setPressedTick(unsigned int tick);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isPressed() const { return pressed_; }
  // Only while enabled.
  void setPressed(bool pressed);
  bool isRollover() const { return rollover_; }
  void setRollover(bool rollover);

  // The tick whose angle is nearest `angle` (no wrapping: 350 is 340 away from 10), the
  // lowest index on ties; 0 with fewer than two ticks.
  unsigned int getClosestTick(float angle) const;

 private:
  void fireStateChanged();

  util::ListenerList<ChangeListener> changeListeners_;
  std::optional<std::string> actionCommand_;
  std::vector<float> tickAngles_;
  unsigned int pressedTick_ = 0;
  unsigned int selectedTick_ = 0;
  bool enabled_ = true;
  bool pressed_ = false;
  bool rollover_ = false;
};

}  // namespace ui
