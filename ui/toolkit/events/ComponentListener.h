#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ComponentEvent;

// Told when a component moves, is resized, shown or hidden.
class ComponentListener : public EventListener {
 public:
  virtual void componentHidden(ComponentEvent& event) = 0;
  virtual void componentMoved(ComponentEvent& event) = 0;
  virtual void componentResized(ComponentEvent& event) = 0;
  virtual void componentShown(ComponentEvent& event) = 0;
};

}  // namespace ui
