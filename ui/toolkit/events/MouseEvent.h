#pragma once

#include "ui/core/Point.h"
#include "ui/toolkit/events/InputEvent.h"

namespace ui {

enum MouseButton : int {
  MOUSE_BUTTON_NONE = 0,
  MOUSE_BUTTON1 = 1,
  MOUSE_BUTTON2 = 2,
  MOUSE_BUTTON3 = 3,
};

// A mouse press, release, click, motion, or the pointer entering or leaving a component.
// The point is in the coordinates of the component the event was first delivered to; it
// keeps them as the event bubbles up to ancestors.
class MouseEvent : public InputEvent {
 public:
  MouseEvent(Component* source, unsigned int id, double when, unsigned int modifiers, int x, int y,
             int clickCount, bool popupTrigger)
      : InputEvent(source, id, when, modifiers),
        point_(x, y),
        clickCount_(clickCount),
        popupTrigger_(popupTrigger) {}

  // From the button modifier bits, the lowest held button first.
  virtual int getButton() const;
  virtual int getClickCount() const { return clickCount_; }
  virtual Point getPoint() const { return point_; }
  virtual int getX() const { return point_.getX(); }
  virtual int getY() const { return point_.getY(); }
  virtual bool isPopupTrigger() const { return popupTrigger_; }
  virtual void translatePoint(int dx, int dy) { point_.translate(dx, dy); }

 private:
  Point point_;
  int clickCount_;
  bool popupTrigger_;
};

}  // namespace ui
