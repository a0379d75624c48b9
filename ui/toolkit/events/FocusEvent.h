#pragma once

#include "ui/toolkit/events/ComponentEvent.h"

namespace ui {

// Focus gained or lost. The opposite component (the one losing or gaining focus in
// exchange) is not held: it may be gone by the time a listener looks.
class FocusEvent : public ComponentEvent {
 public:
  FocusEvent(Component* source, unsigned int id, bool temporary = false, Component* opposite = nullptr)
      : ComponentEvent(source, id), opposite_(opposite), temporary_(temporary) {}

  Component* getOppositeComponent() const { return opposite_; }
  bool isTemporary() const { return temporary_; }

 private:
  Component* opposite_;
  bool temporary_;
};

}  // namespace ui
