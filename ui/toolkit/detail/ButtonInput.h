#pragma once
// Pointer input shared by push and toggle buttons: rollover follows the pointer, a press
// arms, dragging arms while the pointer is inside, and a release while armed runs the
// button's own release. Nothing happens without a model or with a disabled one.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "util/Ref.h"

namespace ui::detail {

// `isInside(event)` decides arming while dragging; `releaseArmed(model)` runs on a release
// while armed, before the model is disarmed. Consumes the events it acts on.
template <typename IsInside, typename ReleaseArmed>
void processButtonPointer(AbstractButton& button, MouseEvent& event, IsInside&& isInside,
                          ReleaseArmed&& releaseArmed) {
  // Held: action listeners may replace the model or drop the button.
  util::Ref<AbstractButton> const self(&button);
  util::Ref<ButtonModel> const model(button.getModel());
  if (!model || !model->isEnabled()) {
    return;
  }
  switch (event.getId()) {
    case MOUSE_EVENT_TYPE_ENTERED:
      if (button.isRolloverEnabled()) {
        model->setRollover(true);
      }
      break;
    case MOUSE_EVENT_TYPE_EXITED:
      model->setRollover(false);
      break;
    case MOUSE_EVENT_TYPE_PRESSED:
      model->setArmed(true);
      break;
    case MOUSE_EVENT_TYPE_RELEASED:
      if (model->isArmed()) {
        releaseArmed(*model);
      }
      model->setArmed(false);
      break;
    case MOUSE_EVENT_TYPE_DRAGGED:
      model->setArmed(isInside(event));
      break;
    default:
      return;
  }
  event.consume();
}

}  // namespace ui::detail
