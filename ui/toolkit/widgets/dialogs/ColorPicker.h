#pragma once
// The platform's colour panel behind ui::ColorChooser: one modal question, "which colour?".
//
// Thread contract: user-interface thread; blocks it in the run loop's modal run
// (RunLoop::runModal), which keeps serving the toolkit's windows and timers meanwhile.

#include "ui/color/Color.h"

namespace ui {

class ColorPicker {
 public:
  ColorPicker() = delete;

  enum Result {
    COLOR_PICKER_CHOSEN = 0,
    COLOR_PICKER_CANCELLED = 1,
    COLOR_PICKER_UNAVAILABLE = 2,
  };

  // Starts at `color` and, when the user chooses one, replaces it.
  static Result pick(Color& color);
};

}  // namespace ui
