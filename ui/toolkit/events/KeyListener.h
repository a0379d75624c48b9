#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class KeyEvent;

// Told of key events at the focus owner. A listener that consumes an event keeps it from the
// component's own key handling.
class KeyListener : public EventListener {
 public:
  virtual void keyPressed(KeyEvent& event) = 0;
  virtual void keyReleased(KeyEvent& event) = 0;
  virtual void keyTyped(KeyEvent& event) = 0;
};

}  // namespace ui
