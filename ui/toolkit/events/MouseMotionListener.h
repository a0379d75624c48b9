#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class MouseEvent;

// Told of pointer motion; drags go to the component that took the press.
class MouseMotionListener : public EventListener {
 public:
  virtual void mouseDragged(MouseEvent& event) = 0;
  virtual void mouseMoved(MouseEvent& event) = 0;
};

}  // namespace ui
