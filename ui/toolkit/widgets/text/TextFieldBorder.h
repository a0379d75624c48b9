#pragma once
// The frame of a text field: 2 units on each side holding a light frame line, a dark top
// shadow line while the field is enabled and the selection-coloured focus ring while it has
// the focus. The frame fills the component's whole area around its content.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/Border.h"

namespace ui {

class TextFieldBorder : public Border {
 public:
  Insets getBorderInsets(Component const&) const override { return Insets(2, 2, 2, 2); }
  // (x, y, width, height) is the whole area; the content inside it is 4 units smaller.
  void paintBorder(Component const& c, Graphics& g, int x, int y, int width, int height) override;
};

}  // namespace ui
