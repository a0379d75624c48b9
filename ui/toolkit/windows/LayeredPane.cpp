/*
 * Keeps the children ordered by layer, highest first, and records each child's layer in layers_
 * for the position search.
 */
#include "ui/toolkit/windows/LayeredPane.h"

namespace ui {

LayeredPane::LayeredPane() {
  setName("layers");
  setLayout(nullptr);
}

LayeredPane::~LayeredPane() = default;

void LayeredPane::add(Component* component, unsigned int index, void const* constraints) {
  if (component != nullptr && component->getParent() == this) {
    // Out first, so that the position below is counted without it.
    Container::remove(component);
  }
  int const layer = constraints != nullptr ? *static_cast<int const*>(constraints) : 0;
  unsigned int const count = getComponentCount();
  unsigned int position = 0;
  // Skips the higher layers, then up to `index` children of the same layer: with layers 5, 0, 0,
  // -1, layer 0 at index 1 lands at position 2.
  while (position < count && getLayer(getComponent(position)) > layer) {
    ++position;
  }
  for (unsigned int skipped = 0;
       skipped < index && position < count && getLayer(getComponent(position)) == layer; ++skipped) {
    ++position;
  }
  unsigned int const before = getComponentCount();
  Container::add(component, position, constraints);
  // Recorded only when the base add actually inserted the child.
  if (getComponentCount() > before) {
    layers_[component] = layer;
  }
}

void LayeredPane::remove(unsigned int index) {
  if (index < getComponentCount()) {
    layers_.erase(getComponent(index));
  }
  Container::remove(index);
}

int LayeredPane::getLayer(Component const* component) const {
  auto const found = layers_.find(component);
  return found != layers_.end() ? found->second : 0;
}

}  // namespace ui
