#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class MenuDragMouseEvent;

// Told of menu drag events handed to a menu item (only scripts make them).
class MenuDragMouseListener : public EventListener {
 public:
  virtual void menuDragMouseDragged(MenuDragMouseEvent& event) = 0;
  virtual void menuDragMouseEntered(MenuDragMouseEvent& event) = 0;
  virtual void menuDragMouseExited(MenuDragMouseEvent& event) = 0;
  virtual void menuDragMouseReleased(MenuDragMouseEvent& event) = 0;
};

}  // namespace ui
