#pragma once
// A container whose children sit on numbered layers: the highest layer is in front (lower
// index, hit first, painted last). The root pane keeps its content pane here on layer
// -30000, below whatever floats over it (pop-ups, tool tips) on higher layers. Children
// are placed by whoever adds them; the root layout only gives them their preferred size.
//
// Thread contract: user-interface thread only.

#include <map>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

class LayeredPane : public Container {
 public:
  LayeredPane();
  ~LayeredPane() override;

  // `constraints` points to the layer (an int; null is layer 0). `index` counts within the
  // layer: 0 puts the child in front of that layer's others, a large value behind them.
  void add(Component* component, unsigned int index, void const* constraints) override;
  void remove(unsigned int index) override;

  using Container::add;
  using Container::remove;

  // 0 for a component that is not a child.
  int getLayer(Component const* component) const;

 private:
  std::map<Component const*, int> layers_;
};

}  // namespace ui
