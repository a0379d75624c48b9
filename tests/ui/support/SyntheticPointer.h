#pragma once
// Synthetic pointer input for widget tests without an X server: presses, drags, releases and
// wheel turns at points of a root (its own coordinates), through the event dispatcher as a
// native panel would deliver them, so capture, bubbling and consumption are the real ones.

#include "ui/core/Point.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/widgets/Component.h"

namespace test {

class SyntheticPointer {
 public:
  explicit SyntheticPointer(ui::Component& root) : root_(root) {}

  // Each answers whether the event was consumed.
  bool press(ui::Point const& p) {
    return dispatcher_.dispatchMouseEvent(root_, ui::MOUSE_EVENT_TYPE_PRESSED, 0, ui::EVENT_MODIFIER_BUTTON1,
                                          p, 1);
  }
  bool drag(ui::Point const& p) {
    return dispatcher_.dispatchMouseMotionEvent(root_, ui::MOUSE_EVENT_TYPE_DRAGGED, 0,
                                                ui::EVENT_MODIFIER_BUTTON1, p, 0);
  }
  bool release(ui::Point const& p) {
    return dispatcher_.dispatchMouseEvent(root_, ui::MOUSE_EVENT_TYPE_RELEASED, 0, ui::EVENT_MODIFIER_BUTTON1,
                                          p, 1);
  }
  bool move(ui::Point const& p) {
    return dispatcher_.dispatchMouseMotionEvent(root_, ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, p, 0);
  }
  bool wheel(ui::Point const& p, int amount, int rotation) {
    return dispatcher_.dispatchMouseWheelEvent(root_, 0, 0, p, ui::SCROLL_TYPE_WHEEL, amount, rotation);
  }

 private:
  ui::Component& root_;
  ui::EventDispatcher dispatcher_;
};

}  // namespace test
