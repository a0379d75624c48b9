#pragma once

#include "ui/toolkit/events/MouseEvent.h"

namespace ui {

enum ScrollType : int {
  SCROLL_TYPE_BLOCK = 0,
  SCROLL_TYPE_WHEEL = 1,
};

// A turn of the wheel: always id MOUSE_EVENT_TYPE_WHEEL, click count 1, never a popup
// trigger. Undelivered, it climbs to the nearest ancestor that takes wheel events.
class MouseWheelEvent : public MouseEvent {
 public:
  MouseWheelEvent(Component* source, double when, unsigned int modifiers, int x, int y, ScrollType scrollType,
                  int scrollAmount, int wheelRotation)
      : MouseEvent(source, MOUSE_EVENT_TYPE_WHEEL, when, modifiers, x, y, 1, false),
        scrollType_(scrollType),
        scrollAmount_(scrollAmount),
        wheelRotation_(wheelRotation) {}

  virtual int getScrollAmount() const { return scrollAmount_; }
  virtual ScrollType getScrollType() const { return scrollType_; }
  virtual int getUnitsToScroll() const { return scrollAmount_ * wheelRotation_; }
  virtual int getWheelRotation() const { return wheelRotation_; }

 private:
  ScrollType scrollType_;
  int scrollAmount_;
  int wheelRotation_;
};

}  // namespace ui
