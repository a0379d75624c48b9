#include "ui/CheckBox.h"

#include "ui/CheckBoxUi.h"
#include "ui/EmptyBorder.h"

namespace ui {

CheckBox::CheckBox(char const* text) : ToggleButton(text) {
  setBorder(util::Ref<Border>::adopt(new EmptyBorder(5, 5, 5, 5)).get());
  setUi(util::Ref<ComponentUi>::adopt(new CheckBoxUi()).get());
}

CheckBox::~CheckBox() = default;

}  // namespace ui
