#pragma once

#include "ui/toolkit/events/ComponentEvent.h"

namespace ui {

// Modifier bits of input events. META is the platform's command key.
enum EventModifier : unsigned int {
  EVENT_MODIFIER_ALT = 1,
  EVENT_MODIFIER_BUTTON1 = 2,
  EVENT_MODIFIER_BUTTON2 = 4,
  EVENT_MODIFIER_BUTTON3 = 8,
  EVENT_MODIFIER_CONTROL = 16,
  EVENT_MODIFIER_META = 32,
  EVENT_MODIFIER_SHIFT = 64,
};

// An event from the keyboard or the mouse: a time stamp on the event clock (seconds, see
// EventDispatcher::getCurrentEventTime), the modifiers held, and whether a receiver has
// consumed it.
class InputEvent : public ComponentEvent {
 public:
  InputEvent(Component* source, unsigned int id, double when, unsigned int modifiers)
      : ComponentEvent(source, id), when_(when), modifiers_(modifiers) {}

  virtual void consume() { consumed_ = true; }
  virtual unsigned int getModifiers() const { return modifiers_; }
  virtual double getWhen() const { return when_; }
  virtual bool isAltDown() const { return (modifiers_ & EVENT_MODIFIER_ALT) != 0; }
  virtual bool isConsumed() const { return consumed_; }
  virtual bool isControlDown() const { return (modifiers_ & EVENT_MODIFIER_CONTROL) != 0; }
  virtual bool isShiftDown() const { return (modifiers_ & EVENT_MODIFIER_SHIFT) != 0; }

 private:
  double when_;
  unsigned int modifiers_;
  bool consumed_ = false;
};

}  // namespace ui
