/*
 * Builds the check box after ToggleButton's constructor has run, so its border and delegate are
 * the ones set here.
 */
#include "ui/toolkit/widgets/buttons/CheckBox.h"

#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/buttons/CheckBoxUi.h"

namespace ui {

CheckBox::CheckBox(char const* text) : ToggleButton(text) {
  setBorder(util::Ref<Border>::adopt(new EmptyBorder(5, 5, 5, 5)).get());
  setUi(util::Ref<ComponentUi>::adopt(new CheckBoxUi()).get());
}

CheckBox::~CheckBox() = default;

}  // namespace ui
