#pragma once

#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "util/Ref.h"
#include "util/Vector.h"

namespace ui {

// A mouse event handed to a menu item while a button is held, with the selected path and
// the manager that keeps it (retained for the event's life). Only scripts make them.
class MenuDragMouseEvent : public MouseEvent {
 public:
  MenuDragMouseEvent(Component* source, unsigned int id, double when, unsigned int modifiers, int x, int y,
                     int clickCount, bool popupTrigger, util::Vector<MenuElement*> const& path,
                     MenuSelectionManager* manager)
      : MouseEvent(source, id, when, modifiers, x, y, clickCount, popupTrigger),
        path_(path),
        manager_(manager) {}

  util::Vector<MenuElement*> const& getPath() const { return path_; }
  MenuSelectionManager* getMenuSelectionManager() const { return manager_.get(); }

 private:
  util::Vector<MenuElement*> path_;
  util::Ref<MenuSelectionManager> manager_;
};

}  // namespace ui
