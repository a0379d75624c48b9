#include "ui/toolkit/events/EventDispatcher.h"

#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/windows/Global.h"
#include "util/Ref.h"
#include "util/Stopwatch.h"

namespace ui {

namespace {

// The deepest visible component under `location` (root coordinates), or the root.
Component* findComponentAt(Component& root, Point const& location) {
  if (auto* container = dynamic_cast<Container*>(&root)) {
    if (Component* found = container->findComponentAt(location)) {
      return found;
    }
  }
  return &root;
}

// The location goes into the target's coordinates, from the whole-unit locations of the
// target and of its ancestors below the root.
MouseEvent makeMouseEvent(Component& root, Component& target, unsigned int id, double when,
                          unsigned int modifiers, Point const& location, unsigned int clickCount) {
  Point const p = Utilities::convertPointFromAncestor(location, &root, target);
  bool const popupTrigger = (modifiers & (EVENT_MODIFIER_BUTTON1 | EVENT_MODIFIER_CONTROL)) ==
                                (EVENT_MODIFIER_BUTTON1 | EVENT_MODIFIER_CONTROL) ||
                            (modifiers & EVENT_MODIFIER_BUTTON3) != 0;
  return MouseEvent(&target, id, when, modifiers, p.getX(), p.getY(), static_cast<int>(clickCount),
                    popupTrigger);
}

// A traversal key matches on its character alone, or on its key code with exactly its
// modifiers.
bool matches(KeyStroke const& stroke, int keyCode, unsigned int modifiers, char keyChar) {
  return keyChar == stroke.getKeyChar() ||
         (keyCode == stroke.getKeyCode() && modifiers == stroke.getModifiers());
}

}  // namespace

// Here, where Component is complete, for the weak pointers.
EventDispatcher::~EventDispatcher() = default;

bool EventDispatcher::dispatchKeyEvent(Component& /*root*/, unsigned int id, double when,
                                       unsigned int modifiers, int keyCode, char keyChar) {
  Component* const owner = focusManager_.getFocusOwner();
  if (owner == nullptr) {
    return false;
  }
  if (matches(owner->getFocusTraversalKey(FOCUS_TRAVERSAL_DIRECTION_FORWARD), keyCode, modifiers, keyChar)) {
    if (id != KEY_EVENT_TYPE_PRESSED) {
      return false;
    }
    focusManager_.focusNextComponent();
    return true;
  }
  if (matches(owner->getFocusTraversalKey(FOCUS_TRAVERSAL_DIRECTION_BACKWARD), keyCode, modifiers, keyChar)) {
    if (id != KEY_EVENT_TYPE_PRESSED) {
      return false;
    }
    focusManager_.focusPreviousComponent();
    return true;
  }
  KeyEvent event(owner, id, when, modifiers, keyCode, keyChar);
  owner->processEvent(event);
  return event.isConsumed();
}

bool EventDispatcher::dispatchMouseEvent(Component& root, unsigned int id, double when,
                                         unsigned int modifiers, Point const& location,
                                         unsigned int clickCount) {
  return dispatchPointer(root, id, when, modifiers, location, clickCount, true);
}

bool EventDispatcher::dispatchMouseMotionEvent(Component& root, unsigned int id, double when,
                                               unsigned int modifiers, Point const& location,
                                               unsigned int clickCount) {
  return dispatchPointer(root, id, when, modifiers, location, clickCount, false);
}

bool EventDispatcher::dispatchPointer(Component& root, unsigned int id, double when, unsigned int modifiers,
                                      Point const& location, unsigned int clickCount, bool tracksButtons) {
  util::Ref<Component> const underPointer = updateHover(root, when, modifiers, location);
  Global* const global = root.getGlobal();
  // Held: a listener may destroy the panel, and its services with it, during the dispatch.
  util::Ref<MenuSelectionManager> const menus(global != nullptr ? global->getMenuSelectionManager()
                                                                : nullptr);
  // An open menu takes the pointer before anything under it, the captured component included.
  Component* const menuItem = menus ? menus->componentForPoint(root, location) : nullptr;
  util::Ref<Component> const target(menuItem != nullptr         ? menuItem
                                    : pressed_.get() != nullptr ? pressed_.get()
                                                                : underPointer.get());
  if (tracksButtons && id == MOUSE_EVENT_TYPE_RELEASED) {
    // Before the target is checked: a capture whose component was disabled or taken out of
    // the tree since the press would otherwise never end, and swallow every later event.
    pressed_.reset(nullptr);
  }
  if (!target) {
    return false;
  }
  bool const pressed = tracksButtons && id == MOUSE_EVENT_TYPE_PRESSED;
  bool const menuOpen = menus && !menus->getSelectedPath().isEmpty();
  if (pressed && menuOpen && !menus->isComponentPartOfCurrentMenu(target.get())) {
    // A press outside the open menus only closes them, also over a disabled component.
    menus->clearSelectedPath();
    return true;
  }
  if (!target->isEnabled()) {
    return false;
  }
  MouseEvent event = makeMouseEvent(root, *target, id, when, modifiers, location, clickCount);
  if (pressed) {
    if (!menuOpen) {
      focusManager_.setFocusOwner(KeyboardFocusManager::isFocusable(*target) ? target.get() : nullptr);
    }
    pressed_.reset(target.get());
  }
  target->processEvent(event);
  return event.isConsumed();
}

bool EventDispatcher::dispatchMouseWheelEvent(Component& root, double when, unsigned int modifiers,
                                              Point const& location, ScrollType type, int scrollAmount,
                                              int wheelRotation) {
  util::Ref<Component> const target = updateHover(root, when, modifiers, location);
  if (!target || !target->isEnabled()) {
    return false;
  }
  Point const p = Utilities::convertPointFromAncestor(location, &root, *target);
  MouseWheelEvent event(target.get(), when, modifiers, p.getX(), p.getY(), type, scrollAmount, wheelRotation);
  target->processEvent(event);
  return event.isConsumed();
}

util::Ref<Component> EventDispatcher::updateHover(Component& root, double when, unsigned int modifiers,
                                                  Point const& location) {
  // Held across the crossing listeners, which may rearrange or release the tree.
  util::Ref<Component> found(findComponentAt(root, location));
  if (found.get() == hovered_.get()) {
    return found;
  }
  // Crossings reach disabled components too; they carry no clicks and are never popup
  // triggers.
  auto const sendCrossing = [&](Component& component, unsigned int id) {
    Point const p = Utilities::convertPointFromAncestor(location, &root, component);
    MouseEvent event(&component, id, when, modifiers, p.getX(), p.getY(), 0, false);
    component.processEvent(event);
  };
  util::Ref<Component> const previous(hovered_.get());
  hovered_.reset(found.get());
  if (previous) {
    sendCrossing(*previous, MOUSE_EVENT_TYPE_EXITED);
  }
  if (found) {
    sendCrossing(*found, MOUSE_EVENT_TYPE_ENTERED);
  }
  return found;
}

double EventDispatcher::getCurrentEventTime() {
  return util::get_time();
}

}  // namespace ui
