#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class PropertyChangeEvent;

// Told when a named property of its source changes.
class PropertyChangeListener : public EventListener {
 public:
  virtual void propertyChange(PropertyChangeEvent& event) = 0;
};

}  // namespace ui
