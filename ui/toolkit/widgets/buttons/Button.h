#pragma once
// A push button: it fires one action per press released over it. Dragging out disarms it,
// dragging back in re-arms it.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/buttons/AbstractButton.h"

namespace ui {

class Button : public AbstractButton {
 public:
  // Copies `text` (null for none); installs a ButtonUi and a ButtonBorder.
  explicit Button(char const* text = nullptr);
  ~Button() override;

 protected:
  void processMouseEvent(MouseEvent& event) override;
  void processMouseMotionEvent(MouseEvent& event) override;
};

}  // namespace ui
