#pragma once
// Something that takes part in a menu selection path: popup menus and their items. A path
// runs from the outermost menu inwards; the menu selection manager keeps the current one.
// Elements tell their observers when they die (WeakRef), so a path never keeps a destroyed
// element.
//
// Thread contract: user-interface thread only.

#include "util/Vector.h"
#include "util/WeakRef.h"

namespace ui {

class Component;
class KeyEvent;
class MenuSelectionManager;
class MouseEvent;

class MenuElement : public util::WeakRef {
 public:
  ~MenuElement() override = default;

  virtual Component* getComponent() = 0;
  virtual Component const* getComponent() const = 0;
  // Null past the end.
  virtual MenuElement* getSubElement(unsigned int index) = 0;
  virtual unsigned int getSubElementCount() = 0;
  // The element joined (true) or left (false) the selected path.
  virtual void menuSelectionChanged(bool isIncluded) = 0;
  virtual void processKeyEvent(KeyEvent& event, util::Vector<MenuElement*> const& path,
                               MenuSelectionManager* manager) = 0;
  virtual void processMouseEvent(MouseEvent& event, util::Vector<MenuElement*> const& path,
                                 MenuSelectionManager* manager) = 0;
};

}  // namespace ui
