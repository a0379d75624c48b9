/*
 * Builds window events and recovers their source as a window.
 */
#include "ui/toolkit/events/WindowEvent.h"

#include "ui/toolkit/windows/Window.h"

namespace ui {

WindowEvent::WindowEvent(Window* source, unsigned int id, Window* opposite, unsigned int oldState,
                         unsigned int newState)
    : ComponentEvent(source, id), opposite_(opposite), oldState_(oldState), newState_(newState) {}

Window* WindowEvent::getWindow() const {
  // The downcast relies on the constructor accepting only a Window as the source.
  return static_cast<Window*>(getComponent());
}

}  // namespace ui
