/*
 * Ties events to a component source and reads it back with an unchecked static downcast.
 */
#include "ui/toolkit/events/ComponentEvent.h"

#include "ui/toolkit/widgets/Component.h"

namespace ui {

ComponentEvent::ComponentEvent(Component* source, unsigned int id) : Event(source, id) {}

Component* ComponentEvent::getComponent() const {
  return static_cast<Component*>(getSource());
}

}  // namespace ui
