#pragma once
// A button that flips its selected state and fires one action per click. The model's
// pressed flag is never set. While dragging it stays armed only strictly inside its own
// area (right and bottom edges outside).
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/buttons/AbstractButton.h"

namespace ui {

class ToggleButton : public AbstractButton {
 public:
  // Copies `text` (null for none); installs a ButtonUi and a ButtonBorder.
  explicit ToggleButton(char const* text = nullptr);
  ~ToggleButton() override;

 protected:
  void processMouseEvent(MouseEvent& event) override;
  void processMouseMotionEvent(MouseEvent& event) override;

 private:
  void processTogglePointer(MouseEvent& event);
};

}  // namespace ui
