#pragma once
// The services of one native panel, shared by every component under it: the event
// dispatcher (with the keyboard focus manager), the repaint manager that brings repaint and
// revalidation requests to the screen, and the transition manager. A native panel owns its
// Global; scripts may make one too.
//
// Known limits: the tool-tip and menu-selection managers are not part of the toolkit yet.
//
// Thread contract: user-interface thread only, construction and destruction included (the
// managers schedule their timers on that thread's run loop). Destruction joins the repaint
// manager's refresh thread: never destroy a Global while holding a panel's draw lock or a
// context's lock.

#include <memory>

#include "ui/Object.h"

namespace ui {

class Component;
class EventDispatcher;
class RepaintManager;
class TransitionManager;

class Global : public Object {
 public:
  Global();
  ~Global() override;

  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  RepaintManager* getRepaintManager() const { return repaintManager_.get(); }
  TransitionManager* getTransitionManager() const { return transitionManager_.get(); }

  // Forwarded to the repaint manager: (x, y, width, height) is in `component`'s coordinates.
  void addDirtyRegion(Component& component, int x, int y, int width, int height);
  // Forwarded to the repaint manager: `component` (a validate root, or null) is validated
  // before the next paint.
  void addInvalidComponent(Component* component);

 private:
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<RepaintManager> repaintManager_;
  std::unique_ptr<TransitionManager> transitionManager_;
};

}  // namespace ui
