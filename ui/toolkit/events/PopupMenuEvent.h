#pragma once

#include "ui/core/Event.h"

namespace ui {

// A popup menu is about to show or hide. It belongs to no id family: its id is 0.
class PopupMenuEvent : public Event {
 public:
  explicit PopupMenuEvent(Object* source) : Event(source, 0) {}
};

}  // namespace ui
