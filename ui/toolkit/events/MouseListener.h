#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class MouseEvent;

// Told of presses, releases, clicks and the pointer entering or leaving.
class MouseListener : public EventListener {
 public:
  virtual void mouseClicked(MouseEvent& event) = 0;
  virtual void mouseEntered(MouseEvent& event) = 0;
  virtual void mouseExited(MouseEvent& event) = 0;
  virtual void mousePressed(MouseEvent& event) = 0;
  virtual void mouseReleased(MouseEvent& event) = 0;
};

}  // namespace ui
