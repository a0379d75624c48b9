#pragma once
// Asks the user for a colour through the platform's colour panel, run modally, starting
// from the chooser's colour.
//
// Thread contract: user-interface thread; show() blocks it in the run loop's modal run,
// which keeps serving the toolkit's windows and timers.

#include "ui/color/Color.h"
#include "ui/core/Object.h"

namespace ui {

class ColorChooser : public Object {
 public:
  ColorChooser() = default;

  Color getColor() const { return color_; }
  void setColor(Color const& color) { color_ = color; }
  // Whether a colour panel was available. The colour changes only when the user chose one.
  bool show();

 private:
  Color color_;
};

}  // namespace ui
