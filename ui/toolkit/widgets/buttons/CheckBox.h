#pragma once
// A toggle button drawn as a box with a tick beside its text.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/buttons/ToggleButton.h"

namespace ui {

class CheckBox : public ToggleButton {
 public:
  // Copies `text` (null for none); replaces the toggle button's border and delegate with a
  // 5-unit empty border and a CheckBoxUi.
  explicit CheckBox(char const* text = nullptr);
  ~CheckBox() override;
};

}  // namespace ui
