#include "ui/toolkit/windows/Global.h"

#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/ToolTipManager.h"
#include "ui/toolkit/widgets/TransitionManager.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace ui {

Global::Global()
    : eventDispatcher_(std::make_unique<EventDispatcher>()),
      menuSelectionManager_(util::Ref<MenuSelectionManager>::adopt(new MenuSelectionManager())),
      repaintManager_(std::make_unique<RepaintManager>()),
      toolTipManager_(std::make_unique<ToolTipManager>()),
      transitionManager_(std::make_unique<TransitionManager>()) {}

Global::~Global() {
  // First, while the tree it takes its tip out of still has every other service.
  toolTipManager_.reset();
  menuSelectionManager_ = nullptr;
  // Painting stops (its refresh thread joined) before anything it might paint loses its
  // services.
  repaintManager_.reset();
  eventDispatcher_.reset();
  transitionManager_.reset();
}

void Global::addDirtyRegion(Component& component, int x, int y, int width, int height) {
  repaintManager_->addDirtyRegion(component, x, y, width, height);
}

void Global::addInvalidComponent(Component* component) {
  repaintManager_->addInvalidComponent(component);
}

}  // namespace ui
