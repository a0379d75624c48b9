#pragma once
// A container that keeps one box layout (centred across the axis) for its life, with the
// factories of the spacers that box layouts use.
//
// Thread contract: user-interface thread only.

#include "ui/Axis.h"
#include "ui/Container.h"

namespace ui {

class Filler;

class Box : public Container {
 public:
  explicit Box(Axis axis);

  // Ignored: a box keeps the layout its constructor installed.
  void setLayout(LayoutManager*) override {}

  // New fillers, owned by the caller (count 1).
  static Filler* createHorizontalGlue();
  static Filler* createVerticalGlue();
  static Filler* createRigidArea(Dimension const& size);
};

}  // namespace ui
