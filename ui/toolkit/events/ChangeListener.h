#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ChangeEvent;

// Told that a model's state changed; it reads the new state from the source.
class ChangeListener : public EventListener {
 public:
  virtual void stateChanged(ChangeEvent& event) = 0;
};

}  // namespace ui
