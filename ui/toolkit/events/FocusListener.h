/*
 * Interface for objects told when a component gains or loses keyboard focus.
 */
#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class FocusEvent;

class FocusListener : public EventListener {
 public:
  virtual void focusGained(FocusEvent& event) = 0;
  virtual void focusLost(FocusEvent& event) = 0;
};

}  // namespace ui
