#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class PopupMenuEvent;

// Told before a popup menu shows or hides. Nothing in the toolkit cancels a menu, so
// popupMenuCanceled is only called by scripts.
class PopupMenuListener : public EventListener {
 public:
  virtual void popupMenuCanceled(PopupMenuEvent& event) = 0;
  virtual void popupMenuWillBecomeInvisible(PopupMenuEvent& event) = 0;
  virtual void popupMenuWillBecomeVisible(PopupMenuEvent& event) = 0;
};

}  // namespace ui
