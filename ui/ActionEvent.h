#pragma once

#include <optional>
#include <string>

#include "ui/InputEvent.h"

namespace ui {

// A button, menu item or text field fired, carrying the source's action command.
class ActionEvent : public InputEvent {
 public:
  // `command` is copied; null means the source has none.
  ActionEvent(Component* source, double when, unsigned int modifiers, char const* command)
      : InputEvent(source, ACTION_EVENT, when, modifiers) {
    if (command != nullptr) {
      command_ = command;
    }
  }

  // Null when the source gave no command.
  char const* getActionCommand() const { return command_ ? command_->c_str() : nullptr; }

 private:
  std::optional<std::string> command_;
};

}  // namespace ui
