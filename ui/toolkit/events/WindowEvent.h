#pragma once

#include "ui/toolkit/events/ComponentEvent.h"

namespace ui {

class Window;

// A window opened, closing, closed, activated, deactivated, iconified or deiconified; the id
// says which (WINDOW_EVENT_TYPE_...). The opposite window and the states are carried for
// listeners that want them; the toolkit's own windows leave them null and 0.
class WindowEvent : public ComponentEvent {
 public:
  WindowEvent(Window* source, unsigned int id, Window* opposite = nullptr, unsigned int oldState = 0,
              unsigned int newState = 0);

  Window* getWindow() const;
  Window* getOppositeWindow() const { return opposite_; }
  unsigned int getOldState() const { return oldState_; }
  unsigned int getNewState() const { return newState_; }

 private:
  Window* opposite_;
  unsigned int oldState_;
  unsigned int newState_;
};

}  // namespace ui
