#include "ui/ColorChooser.h"

#include "ui/ColorPicker.h"

namespace ui {

bool ColorChooser::show() {
  return ColorPicker::pick(color_) != ColorPicker::COLOR_PICKER_UNAVAILABLE;
}

}  // namespace ui
