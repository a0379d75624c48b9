/*
 * Interface for objects told each time the mouse wheel turns.
 */
#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class MouseWheelEvent;

class MouseWheelListener : public EventListener {
 public:
  virtual void mouseWheelMoved(MouseWheelEvent& event) = 0;
};

}  // namespace ui
