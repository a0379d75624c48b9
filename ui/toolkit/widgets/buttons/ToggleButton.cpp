/*
 * Sends press, release and motion events through detail::processButtonPointer first, giving it a
 * hit test and a click action. Only events it leaves unconsumed reach AbstractButton's own
 * handling.
 */
#include "ui/toolkit/widgets/buttons/ToggleButton.h"

#include "ui/toolkit/detail/ButtonInput.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"

namespace ui {

ToggleButton::ToggleButton(char const* text) : AbstractButton(text) {
  setUi(util::Ref<ComponentUi>::adopt(new ButtonUi()).get());
  setBorder(util::Ref<Border>::adopt(new ButtonBorder()).get());
}

ToggleButton::~ToggleButton() = default;

void ToggleButton::processMouseEvent(MouseEvent& event) {
  processTogglePointer(event);
  if (!event.isConsumed()) {
    AbstractButton::processMouseEvent(event);
  }
}

void ToggleButton::processMouseMotionEvent(MouseEvent& event) {
  processTogglePointer(event);
  if (!event.isConsumed()) {
    AbstractButton::processMouseMotionEvent(event);
  }
}

void ToggleButton::processTogglePointer(MouseEvent& event) {
  detail::processButtonPointer(
      *this, event,
      [&](MouseEvent const& e) {
        // The bounds are half-open: with width 80, x = 79 is inside and x = 80 is outside.
        return e.getX() >= 0 && e.getX() < getWidth() && e.getY() >= 0 && e.getY() < getHeight();
      },
      [&](ButtonModel& model) {
        // The state flips before the action fires, so listeners read the new selected state.
        model.setSelected(!model.isSelected());
        fireActionPerformed();
      });
}

}  // namespace ui
