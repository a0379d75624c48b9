#pragma once
// The one way input reaches a panel's components. The native layer calls a dispatch
// operation per native event; the dispatcher picks the receiving component, builds the
// event, keeps the mouse capture, the hover and the keyboard focus, and hands the event to
// the component's processEvent. There is no queue: each call returns after every listener
// has run, and answers whether the event was consumed (false when nothing was delivered,
// so the native layer can pass the native event on).
//
// Mouse capture: the component that took a press receives every mouse event up to and
// including the next release, wherever the pointer is. Any release ends the capture, also
// one that cannot be delivered because the captured component was disabled meanwhile.
//
// The pressed, hovered and focused components are remembered weakly: a listener may destroy
// any of them.
//
// Popup menus: while the panel's menu selection manager has menus open, a menu item under
// the pointer is the target of every mouse event (before the captured component), and a
// press outside the open menus only closes them: it is not delivered and captures nothing.
// A press inside an open menu leaves the keyboard focus where it is.
//
// Thread contract: user-interface thread only, inside the native event callbacks; listeners
// run synchronously and may change the tree.

#include "ui/core/Point.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/events/KeyboardFocusManager.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "util/Ref.h"

namespace ui {

class Component;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(EventDispatcher const&) = delete;
  EventDispatcher& operator=(EventDispatcher const&) = delete;

  // To the focus owner (`root` is not consulted). A press of the owner's forward or backward traversal key
  // moves the focus instead (and answers true); a release or typed event of those keys is dropped.
  bool dispatchKeyEvent(Component& root, unsigned int id, double when, unsigned int modifiers, int keyCode,
                        char keyChar = 0);
  // Presses, releases and any other non-motion mouse id. `location` is in the root's
  // coordinates; click counts come from the native layer.
  bool dispatchMouseEvent(Component& root, unsigned int id, double when, unsigned int modifiers,
                          Point const& location, unsigned int clickCount);
  // MOUSE_EVENT_TYPE_MOVED and MOUSE_EVENT_TYPE_DRAGGED.
  bool dispatchMouseMotionEvent(Component& root, unsigned int id, double when, unsigned int modifiers,
                                Point const& location, unsigned int clickCount);
  // To the component under the pointer, never the captured one; climbs from there to the
  // first ancestor that takes wheel events.
  bool dispatchMouseWheelEvent(Component& root, double when, unsigned int modifiers, Point const& location,
                               ScrollType type, int scrollAmount, int wheelRotation);

  KeyboardFocusManager& getKeyboardFocusManager() { return focusManager_; }
  KeyboardFocusManager const& getKeyboardFocusManager() const { return focusManager_; }

  // Seconds on the clock of native event time stamps.
  static double getCurrentEventTime();

 private:
  // Sends exit and enter events when the component under `location` changed; answers it.
  util::Ref<Component> updateHover(Component& root, double when, unsigned int modifiers,
                                   Point const& location);
  bool dispatchPointer(Component& root, unsigned int id, double when, unsigned int modifiers,
                       Point const& location, unsigned int clickCount, bool tracksButtons);

  detail::WeakPointer<Component> pressed_;
  detail::WeakPointer<Component> hovered_;
  KeyboardFocusManager focusManager_;
};

}  // namespace ui
