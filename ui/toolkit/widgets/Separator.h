#pragma once
// A one-unit line across a box or menu, horizontal or vertical, painted by SeparatorUi in
// its foreground colour.
//
// Thread contract: user-interface thread only.

#include "ui/core/Orientation.h"
#include "ui/toolkit/widgets/Component.h"

namespace ui {

class Separator : public Component {
 public:
  explicit Separator(Orientation orientation = ORIENT_HORIZONTAL);

  Orientation getOrientation() const { return orientation_; }
  void setOrientation(Orientation orientation);

 private:
  Orientation orientation_;
};

}  // namespace ui
