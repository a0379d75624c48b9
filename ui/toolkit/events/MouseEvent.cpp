/*
 * Derives a mouse event's button from its modifier bits.
 */
#include "ui/toolkit/events/MouseEvent.h"

namespace ui {

int MouseEvent::getButton() const {
  unsigned int const modifiers = getModifiers();
  // Checked lowest first: BUTTON1 and BUTTON3 held together (bits 2 and 8) give MOUSE_BUTTON1.
  if ((modifiers & EVENT_MODIFIER_BUTTON1) != 0) {
    return MOUSE_BUTTON1;
  }
  if ((modifiers & EVENT_MODIFIER_BUTTON2) != 0) {
    return MOUSE_BUTTON2;
  }
  if ((modifiers & EVENT_MODIFIER_BUTTON3) != 0) {
    return MOUSE_BUTTON3;
  }
  return MOUSE_BUTTON_NONE;
}

}  // namespace ui
