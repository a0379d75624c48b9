/*
 * Routes a menu item's input through the panel's menu selection manager and back: the component
 * hooks give mouse and key events to the manager first, for mouse events the manager calls the
 * path-taking overloads with the current path, and only unconsumed events reach AbstractButton.
 * Pointer crossings rebuild the manager's path, which calls menuSelectionChanged to arm the item
 * and move its popup menu's selection. Key events become menu key events for the menu key
 * listeners.
 */
#include "ui/toolkit/widgets/menus/MenuItem.h"

#include "ui/toolkit/events/MenuDragMouseEvent.h"
#include "ui/toolkit/events/MenuKeyEvent.h"
#include "ui/toolkit/widgets/menus/MenuItemUi.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/windows/Global.h"

namespace ui {

MenuItem::MenuItem(char const* text, Icon* icon) {
  setUi(util::Ref<ComponentUi>::adopt(new MenuItemUi()).get());
  setText(text);
  setIcon(icon);
}

MenuItem::~MenuItem() = default;

void MenuItem::setAccelerator(KeyStroke const& stroke) {
  if (stroke != accelerator_) {
    accelerator_ = stroke;
    repaint();
  }
}

void MenuItem::processMenuDragMouseEvent(MenuDragMouseEvent& event) {
  // Chosen once from the event id, so every listener runs the same operation on the same event.
  void (MenuDragMouseListener::*operation)(MenuDragMouseEvent&) = nullptr;
  switch (event.getId()) {
    case MOUSE_EVENT_TYPE_DRAGGED:
      operation = &MenuDragMouseListener::menuDragMouseDragged;
      break;
    case MOUSE_EVENT_TYPE_ENTERED:
      operation = &MenuDragMouseListener::menuDragMouseEntered;
      break;
    case MOUSE_EVENT_TYPE_EXITED:
      operation = &MenuDragMouseListener::menuDragMouseExited;
      break;
    case MOUSE_EVENT_TYPE_RELEASED:
      operation = &MenuDragMouseListener::menuDragMouseReleased;
      break;
    default:
      return;
  }
  menuDragMouseListeners_.notify([&](MenuDragMouseListener* listener) { (listener->*operation)(event); });
}

void MenuItem::processMenuKeyEvent(MenuKeyEvent& event) {
  void (MenuKeyListener::*operation)(MenuKeyEvent&) = nullptr;
  switch (event.getId()) {
    case KEY_EVENT_TYPE_PRESSED:
      operation = &MenuKeyListener::menuKeyPressed;
      break;
    case KEY_EVENT_TYPE_RELEASED:
      operation = &MenuKeyListener::menuKeyReleased;
      break;
    case KEY_EVENT_TYPE_TYPED:
      operation = &MenuKeyListener::menuKeyTyped;
      break;
    default:
      return;
  }
  menuKeyListeners_.notify([&](MenuKeyListener* listener) { (listener->*operation)(event); });
}

void MenuItem::menuSelectionChanged(bool isIncluded) {
  if (ButtonModel* model = getModel()) {
    model->setArmed(isIncluded);
  }
  // Leaving clears the menu's whole selection; setSelectedPath tells leaving elements before
  // joining ones, so moving between sibling items clears first and selects the new item after.
  if (auto* menu = dynamic_cast<PopupMenu*>(getParent())) {
    if (isIncluded) {
      menu->setSelected(this);
    } else {
      menu->getSelectionModel()->clearSelection();
    }
  }
}

void MenuItem::processKeyEvent(KeyEvent& event, util::Vector<MenuElement*> const& path,
                               MenuSelectionManager* manager) {
  unsigned int const id = event.getId();
  if (id < KEY_EVENT__first || id > KEY_EVENT__last) {
    return;
  }
  MenuKeyEvent menuEvent(dynamic_cast<Component*>(event.getSource()), id, event.getWhen(),
                         event.getModifiers(), event.getKeyCode(), event.getKeyChar(), path, manager);
  processMenuKeyEvent(menuEvent);
  if (menuEvent.isConsumed()) {
    // Copied back so the callers see that a menu key listener took the event.
    event.consume();
  }
}

void MenuItem::processMouseEvent(MouseEvent& event, util::Vector<MenuElement*> const& path,
                                 MenuSelectionManager* manager) {
  // Moving the path may hide the menu and drop the last other reference to the item.
  util::Ref<MenuItem> const self(this);
  // Held too: an action listener may replace the model.
  util::Ref<ButtonModel> const model(getModel());
  switch (event.getId()) {
    case MOUSE_EVENT_TYPE_ENTERED: {
      if (isRolloverEnabled() && model) {
        model->setRollover(true);
      }
      if (manager != nullptr) {
        util::Vector<MenuElement*> entered = path;
        // The path passed in plus this item; setSelectedPath arms it through menuSelectionChanged.
        entered.append(this);
        manager->setSelectedPath(entered);
      }
      break;
    }
    case MOUSE_EVENT_TYPE_EXITED: {
      if (isRolloverEnabled() && model) {
        model->setRollover(false);
      }
      if (manager != nullptr && !manager->getSelectedPath().isEmpty()) {
        // Uses the manager's current path, not the copy passed in, and drops its innermost
        // element.
        util::Vector<MenuElement*> left = manager->getSelectedPath();
        left.remove(left.getSize() - 1);
        manager->setSelectedPath(left);
      }
      break;
    }
    case MOUSE_EVENT_TYPE_PRESSED:
      if (model) {
        model->setArmed(true);
      }
      break;
    case MOUSE_EVENT_TYPE_RELEASED:
      // A release captured from a press on this item but made elsewhere (over a separator,
      // the menu's edge or outside the menu) leaves the menus as they are.
      if (!isUnder(event)) {
        break;
      }
      if (model) {
        // Pressed is pulsed only while armed, so a release after the item was disarmed, such as by
        // the pointer moving to another item, leaves the model unpressed.
        if (model->isArmed()) {
          model->setPressed(true);
          model->setPressed(false);
        }
        model->setArmed(false);
      }
      if (manager != nullptr) {
        manager->clearSelectedPath();
      }
      break;
    // Other ids return unconsumed; every handled one, a release outside the item included, is
    // consumed.
    default:
      return;
  }
  event.consume();
}

MenuSelectionManager* MenuItem::getMenuSelectionManager() const {
  Global* const global = getGlobal();
  return global != nullptr ? global->getMenuSelectionManager() : nullptr;
}

bool MenuItem::isUnder(MouseEvent const& event) const {
  // Item-local coordinates: with width 100, x 99 is inside and x 100 is not.
  return event.getX() >= 0 && event.getX() < getWidth() && event.getY() >= 0 && event.getY() < getHeight();
}

void MenuItem::processKeyEvent(KeyEvent& event) {
  if (MenuSelectionManager* manager = getMenuSelectionManager()) {
    manager->processKeyEvent(event);
  }
  // Skipped when the manager consumed the event.
  if (!event.isConsumed()) {
    AbstractButton::processKeyEvent(event);
  }
}

void MenuItem::processMouseEvent(MouseEvent& event) {
  if (MenuSelectionManager* manager = getMenuSelectionManager()) {
    manager->processMouseEvent(event);
  }
  if (!event.isConsumed()) {
    AbstractButton::processMouseEvent(event);
  }
}

}  // namespace ui
