#pragma once
// The state of a button: armed (a press that would fire on release), enabled, pressed,
// rollover (the pointer is over it) and selected, with the action command its events
// carry. Several buttons may share one model; each hears its changes.
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/core/Object.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace ui {

class ButtonModel : public Object {
 public:
  ButtonModel() = default;

  virtual void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  virtual void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // Null when there is none.
  virtual char const* getActionCommand() const;
  // Copies the text (null for none); fires when the text changes.
  virtual void setActionCommand(char const* command);

  virtual bool isArmed() const { return armed_; }
  virtual bool isEnabled() const { return enabled_; }
  virtual bool isPressed() const { return pressed_; }
  virtual bool isRollover() const { return rollover_; }
  virtual bool isSelected() const { return selected_; }
  // Each stores and fires only when the value changes and the model is enabled.
  virtual void setArmed(bool armed);
  virtual void setPressed(bool pressed);
  virtual void setRollover(bool rollover);
  virtual void setSelected(bool selected);
  // A change also clears armed, pressed and rollover (selected stays), so a button disabled
  // while held does not fire on release.
  virtual void setEnabled(bool enabled);

 private:
  void setFlag(bool& flag, bool value);
  void fireStateChanged();

  util::ListenerList<ChangeListener> changeListeners_;
  std::optional<std::string> actionCommand_;
  bool armed_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
  bool rollover_ = false;
  bool selected_ = false;
};

}  // namespace ui
