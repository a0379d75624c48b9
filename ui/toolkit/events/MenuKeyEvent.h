#pragma once

#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "util/Ref.h"
#include "util/Vector.h"

namespace ui {

// A key event handed to a menu item, with the selected path it arrived on and the manager
// that keeps it (retained for the event's life).
class MenuKeyEvent : public KeyEvent {
 public:
  MenuKeyEvent(Component* source, unsigned int id, double when, unsigned int modifiers, int keyCode,
               char keyChar, util::Vector<MenuElement*> const& path, MenuSelectionManager* manager)
      : KeyEvent(source, id, when, modifiers, keyCode, keyChar), path_(path), manager_(manager) {}

  util::Vector<MenuElement*> const& getPath() const { return path_; }
  MenuSelectionManager* getMenuSelectionManager() const { return manager_.get(); }

 private:
  util::Vector<MenuElement*> path_;
  util::Ref<MenuSelectionManager> manager_;
};

}  // namespace ui
