#pragma once
// The services of one native panel, shared by every component under it: the event
// dispatcher (with the keyboard focus manager), the menu selection manager that tracks the
// open popup menus, the repaint manager that brings repaint and revalidation requests to
// the screen, the tool-tip manager and the transition manager. A native panel owns its
// Global; scripts may make one too.
//
// Thread contract: user-interface thread only, construction and destruction included (the
// managers schedule their timers on that thread's run loop). Destruction joins the repaint
// manager's refresh thread: never destroy a Global while holding a panel's draw lock or a
// context's lock.

#include <memory>

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

class Component;
class EventDispatcher;
class MenuSelectionManager;
class RepaintManager;
class ToolTipManager;
class TransitionManager;

class Global : public Object {
 public:
  Global();
  ~Global() override;

  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  MenuSelectionManager* getMenuSelectionManager() const { return menuSelectionManager_.get(); }
  RepaintManager* getRepaintManager() const { return repaintManager_.get(); }
  // Null while the Global is being destroyed.
  ToolTipManager* getToolTipManager() const { return toolTipManager_.get(); }
  TransitionManager* getTransitionManager() const { return transitionManager_.get(); }

  // Forwarded to the repaint manager: (x, y, width, height) is in `component`'s coordinates.
  void addDirtyRegion(Component& component, int x, int y, int width, int height);
  // Forwarded to the repaint manager: `component` (a validate root, or null) is validated
  // before the next paint.
  void addInvalidComponent(Component* component);

 private:
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  util::Ref<MenuSelectionManager> menuSelectionManager_;
  std::unique_ptr<RepaintManager> repaintManager_;
  std::unique_ptr<ToolTipManager> toolTipManager_;
  std::unique_ptr<TransitionManager> transitionManager_;
};

}  // namespace ui
