#pragma once
// The one-unit frame of push buttons, toggle buttons and combo boxes, outside the button's
// margin; grey, lighter when the component is disabled. Drawn with the current line width.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/Border.h"

namespace ui {

class ButtonBorder : public Border {
 public:
  // A button's margin plus 1 on each side; 1 on each side for any other component.
  Insets getBorderInsets(Component const& c) const override;
  void paintBorder(Component const& c, Graphics& g, int x, int y, int width, int height) override;
};

}  // namespace ui
