/*
 * Gives a push button its look and its pointer handling. The constructor installs a ButtonUi and a
 * ButtonBorder. Both mouse handlers pass events to processButtonPointer with a hit test in the
 * parent's coordinates and a press action. The base handling runs only when the event was not
 * consumed.
 */
#include "ui/toolkit/widgets/buttons/Button.h"

#include "ui/toolkit/detail/ButtonInput.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"

namespace ui {

namespace {

void processPushPointer(Button& button, MouseEvent& event) {
  detail::processButtonPointer(
      button, event,
      [&](MouseEvent const& e) {
        // In the parent's coordinates, edges included.
        return button.contains(Point(e.getX() + button.getX(), e.getY() + button.getY()));
      },
      [](ButtonModel& model) {
        // Pressed while armed is what fires the action (AbstractButton::stateChanged).
        model.setPressed(true);
        // Released at once, so listeners see pressed go true then false, and an armed model fires
        // its action on the first of these changes.
        model.setPressed(false);
      });
}

}  // namespace

Button::Button(char const* text) : AbstractButton(text) {
  setUi(util::Ref<ComponentUi>::adopt(new ButtonUi()).get());
  setBorder(util::Ref<Border>::adopt(new ButtonBorder()).get());
}

Button::~Button() = default;

void Button::processMouseEvent(MouseEvent& event) {
  processPushPointer(*this, event);
  if (!event.isConsumed()) {
    AbstractButton::processMouseEvent(event);
  }
}

void Button::processMouseMotionEvent(MouseEvent& event) {
  processPushPointer(*this, event);
  if (!event.isConsumed()) {
    AbstractButton::processMouseMotionEvent(event);
  }
}

}  // namespace ui
