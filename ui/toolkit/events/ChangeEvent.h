#pragma once

#include "ui/core/Event.h"

namespace ui {

// A model changed; listeners read the new state from the source.
class ChangeEvent : public Event {
 public:
  explicit ChangeEvent(Object* source) : Event(source, CHANGE_EVENT) {}
};

}  // namespace ui
