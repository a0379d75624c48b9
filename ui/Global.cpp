#include "ui/Global.h"

#include "ui/Component.h"
#include "ui/EventDispatcher.h"
#include "ui/RepaintManager.h"
#include "ui/TransitionManager.h"

namespace ui {

Global::Global()
    : eventDispatcher_(std::make_unique<EventDispatcher>()),
      repaintManager_(std::make_unique<RepaintManager>()),
      transitionManager_(std::make_unique<TransitionManager>()) {}

Global::~Global() {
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
