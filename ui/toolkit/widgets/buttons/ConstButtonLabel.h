#pragma once
// The measuring kind of ButtonLabel, for delegates that hold their component (and so its
// graphics) as const. Text metrics need a graphics that can be asked, so the label hands the
// graphics out as its own, as every component does.
//
// Thread contract: user-interface thread only, for the length of one measurement.

#include "ui/toolkit/widgets/buttons/ButtonLabel.h"

namespace ui {

class ConstButtonLabel : public ButtonLabel {
 public:
  explicit ConstButtonLabel(Graphics const* graphics, char const* text = nullptr)
      : ButtonLabel(const_cast<Graphics*>(graphics), text) {}
};

}  // namespace ui
