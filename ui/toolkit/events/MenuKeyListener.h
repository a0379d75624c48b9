#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class MenuKeyEvent;

// Told of key events that reach a menu item through its menu element interface.
class MenuKeyListener : public EventListener {
 public:
  virtual void menuKeyPressed(MenuKeyEvent& event) = 0;
  virtual void menuKeyReleased(MenuKeyEvent& event) = 0;
  virtual void menuKeyTyped(MenuKeyEvent& event) = 0;
};

}  // namespace ui
