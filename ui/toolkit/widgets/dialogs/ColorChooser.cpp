/*
 * Runs the platform colour panel on color_; a cancelled choice still counts as shown.
 */
#include "ui/toolkit/widgets/dialogs/ColorChooser.h"

#include "ui/toolkit/widgets/dialogs/ColorPicker.h"

namespace ui {

bool ColorChooser::show() {
  return ColorPicker::pick(color_) != ColorPicker::COLOR_PICKER_UNAVAILABLE;
}

}  // namespace ui
