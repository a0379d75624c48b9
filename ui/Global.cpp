#include "ui/Global.h"

#include "ui/Component.h"
#include "ui/EventDispatcher.h"

namespace ui {

Global::Global() : eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Global::~Global() = default;

void Global::addDirtyRegion(Component&, int, int, int, int) {}

void Global::addInvalidComponent(Component*) {}

}  // namespace ui
