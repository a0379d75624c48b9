#pragma once
// A container that keeps one box layout (centred across the axis) for its life, with the
// factories of the spacers that box layouts use.
//
// Thread contract: user-interface thread only.

#include "ui/core/Axis.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace ui {

class Filler;

class Box : public Container {
 public:
  explicit Box(Axis axis);

  // Ignored: a box keeps the layout its constructor installed.
  void setLayout(LayoutManager*) override {}

  static util::Ref<Filler> createHorizontalGlue();
  static util::Ref<Filler> createVerticalGlue();
  static util::Ref<Filler> createRigidArea(Dimension const& size);
};

}  // namespace ui
