#include "ui/toolkit/events/KeyboardFocusManager.h"

#include <vector>

#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace ui {

namespace {

// The leaves under `container`, depth first in child index order.
void collectLeaves(Container const& container, std::vector<Component*>& leaves) {
  unsigned int const count = container.getComponentCount();
  for (unsigned int i = 0; i < count; ++i) {
    Component* child = container.getComponent(i);
    if (auto const* childContainer = dynamic_cast<Container const*>(child)) {
      collectLeaves(*childContainer, leaves);
    } else if (child != nullptr) {
      leaves.push_back(child);
    }
  }
}

}  // namespace

// Here, where Component is complete, for the weak pointer.
KeyboardFocusManager::~KeyboardFocusManager() = default;

void KeyboardFocusManager::setFocusOwner(Component* component) {
  Component* const oldOwner = owner_.get();
  if (component == oldOwner) {
    return;
  }
  // Held until both events are out, so the new owner's event names a live opposite.
  util::Ref<Component> const keepOldOwner(oldOwner);
  owner_.reset(component);
  if (oldOwner != nullptr) {
    FocusEvent lost(oldOwner, FOCUS_EVENT_TYPE_LOST, false, component);
    oldOwner->processEvent(lost);
  }
  // A focus-lost listener may already have moved the focus elsewhere, or destroyed the new
  // owner: announce whoever holds it now.
  if (Component* newOwner = owner_.get()) {
    FocusEvent gained(newOwner, FOCUS_EVENT_TYPE_GAINED, false, oldOwner);
    newOwner->processEvent(gained);
  }
}

Component* KeyboardFocusManager::getFocusCycleRoot() const {
  Component* owner = owner_.get();
  if (owner == nullptr || owner->getParent() == nullptr) {
    return nullptr;
  }
  Component* root = owner->getParent();
  while (root->getParent() != nullptr) {
    root = root->getParent();
  }
  return root;
}

void KeyboardFocusManager::focusNextComponent() {
  focusAdjacent(1);
}

void KeyboardFocusManager::focusPreviousComponent() {
  focusAdjacent(-1);
}

void KeyboardFocusManager::focusAdjacent(int step) {
  Component* const owner = owner_.get();
  auto const* cycleRoot = dynamic_cast<Container const*>(getFocusCycleRoot());
  if (cycleRoot == nullptr) {
    return;
  }
  std::vector<Component*> leaves;
  collectLeaves(*cycleRoot, leaves);
  int const count = static_cast<int>(leaves.size());
  // An owner that is not a leaf (a focused container) stands one past the last leaf.
  int ownerIndex = 0;
  while (ownerIndex < count && leaves[ownerIndex] != owner) {
    ++ownerIndex;
  }
  // Up to `count` candidates, ending with the owner's own place.
  for (int distance = 1; distance <= count; ++distance) {
    int const index = ((ownerIndex + step * distance) % count + count) % count;
    if (isFocusable(*leaves[index])) {
      setFocusOwner(leaves[index]);
      return;
    }
  }
  setFocusOwner(nullptr);
}

bool KeyboardFocusManager::isFocusable(Component const& component) {
  return component.isVisible() && component.isEnabled() && component.isFocusable();
}

}  // namespace ui
