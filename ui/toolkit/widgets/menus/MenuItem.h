#pragma once
// A button that lives in a popup menu: the pointer entering it puts it on the menu
// selection manager's path (which arms it), and a release while armed fires its action and
// closes the menus. Its mouse and key events go to the panel's menu selection manager
// first, which hands them back through the menu element interface with the current path.
//
// Thread contract: user-interface thread only.

#include "ui/core/KeyStroke.h"
#include "ui/toolkit/events/MenuDragMouseListener.h"
#include "ui/toolkit/events/MenuKeyListener.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "util/ListenerList.h"

namespace ui {

class Icon;
class MenuDragMouseEvent;
class MenuKeyEvent;

class MenuItem : public AbstractButton, public MenuElement {
 public:
  // Copies `text` (null for none); retains `icon` (null for none).
  explicit MenuItem(char const* text = nullptr, Icon* icon = nullptr);
  ~MenuItem() override;

  // Stored and shown; nothing acts on it.
  virtual KeyStroke getAccelerator() const { return accelerator_; }
  virtual void setAccelerator(KeyStroke const& stroke);

  virtual void addMenuDragMouseListener(MenuDragMouseListener* listener) {
    menuDragMouseListeners_.addListener(listener);
  }
  virtual void removeMenuDragMouseListener(MenuDragMouseListener* listener) {
    menuDragMouseListeners_.removeListener(listener);
  }
  virtual void addMenuKeyListener(MenuKeyListener* listener) { menuKeyListeners_.addListener(listener); }
  virtual void removeMenuKeyListener(MenuKeyListener* listener) {
    menuKeyListeners_.removeListener(listener);
  }
  // To every listener's operation for the event's id (dragged, entered, exited, released);
  // other ids reach nobody.
  virtual void processMenuDragMouseEvent(MenuDragMouseEvent& event);
  // To every listener's operation for the event's id (pressed, released, typed).
  virtual void processMenuKeyEvent(MenuKeyEvent& event);

  Component* getComponent() override { return this; }
  Component const* getComponent() const override { return this; }
  MenuElement* getSubElement(unsigned int) override { return nullptr; }
  unsigned int getSubElementCount() override { return 0; }
  // Arms or disarms the item and moves its menu's selection to it or off it.
  void menuSelectionChanged(bool isIncluded) override;
  // Key events become menu key events for processMenuKeyEvent.
  void processKeyEvent(KeyEvent& event, util::Vector<MenuElement*> const& path,
                       MenuSelectionManager* manager) override;
  // Crossings move the selected path; a release over the item fires it when armed and
  // closes the menus.
  void processMouseEvent(MouseEvent& event, util::Vector<MenuElement*> const& path,
                         MenuSelectionManager* manager) override;

 protected:
  // The component hooks: the event goes to the menu selection manager first, then, when not
  // consumed, to the button's own processing.
  void processKeyEvent(KeyEvent& event) override;
  void processMouseEvent(MouseEvent& event) override;

 private:
  // The panel's manager; null outside a panel.
  MenuSelectionManager* getMenuSelectionManager() const;
  // Whether the event's point lies in the item (right and bottom edges outside).
  bool isUnder(MouseEvent const& event) const;

  util::ListenerList<MenuDragMouseListener> menuDragMouseListeners_;
  util::ListenerList<MenuKeyListener> menuKeyListeners_;
  KeyStroke accelerator_{255, 0, 0};
};

}  // namespace ui
