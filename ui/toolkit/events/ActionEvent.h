#pragma once

#include <string>

#include "ui/toolkit/events/InputEvent.h"

namespace ui {

// A button, menu item or text field fired, carrying the source's action command.
class ActionEvent : public InputEvent {
 public:
  // `command` is copied; null means the source has none.
  ActionEvent(Component* source, double when, unsigned int modifiers, char const* command)
      : InputEvent(source, ACTION_EVENT, when, modifiers),
        command_(command != nullptr ? command : ""),
        hasCommand_(command != nullptr) {}

  // Null when the source gave no command.
  char const* getActionCommand() const { return hasCommand_ ? command_.c_str() : nullptr; }

 private:
  // A string and a flag rather than an optional: GCC 12 reads the optional's copy through
  // inlined event code as possibly uninitialized.
  std::string command_;
  bool hasCommand_;
};

}  // namespace ui
