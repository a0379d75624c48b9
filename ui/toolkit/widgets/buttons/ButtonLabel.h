#pragma once
// A label outside any tree that measures and paints through a graphics it is given: button,
// menu-item and tool-tip delegates configure one from their component and let it do the
// compound layout of icon and text.
//
// Thread contract: user-interface thread only, for the length of one paint or measurement.

#include "ui/toolkit/widgets/Label.h"

namespace ui {

class Graphics;

class ButtonLabel : public Label {
 public:
  // `graphics` is borrowed and may be null (measuring then falls back to scale 1).
  explicit ButtonLabel(Graphics* graphics, char const* text = nullptr) : Label(text), graphics_(graphics) {}

  Graphics* getGraphics() const override { return graphics_; }

 private:
  Graphics* graphics_;
};

}  // namespace ui
