#pragma once

#include "ui/core/Event.h"

namespace ui {

class Component;

// An event whose source is a component: moves and resizes, and the base of input and focus
// events.
class ComponentEvent : public Event {
 public:
  ComponentEvent(Component* source, unsigned int id);

  Component* getComponent() const;
};

}  // namespace ui
