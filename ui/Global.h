#pragma once
// The services of one native panel, shared by every component under it: the event
// dispatcher (with the keyboard focus manager) and the repaint requests of its components.
// A native panel owns its Global; scripts may make one too.
//
// Known limits: the repaint, tool-tip, menu-selection and transition managers are not part
// of the toolkit yet; until the repaint manager is, repaint and revalidation requests are
// dropped here.
//
// Thread contract: user-interface thread only.

#include <memory>

#include "ui/Object.h"

namespace ui {

class Component;
class EventDispatcher;

class Global : public Object {
 public:
  Global();
  ~Global() override;

  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

  // (x, y, width, height) is in `component`'s coordinates.
  void addDirtyRegion(Component& component, int x, int y, int width, int height);
  // `component` (a validate root, or null) is validated before the next paint.
  void addInvalidComponent(Component* component);

 private:
  std::unique_ptr<EventDispatcher> eventDispatcher_;
};

}  // namespace ui
