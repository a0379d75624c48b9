#pragma once

#include "ui/toolkit/events/MouseListener.h"

namespace ui {

// A mouse listener that ignores everything, for subclasses that want one or two methods.
class MouseAdapter : public MouseListener {
 public:
  void mouseClicked(MouseEvent&) override {}
  void mouseEntered(MouseEvent&) override {}
  void mouseExited(MouseEvent&) override {}
  void mousePressed(MouseEvent&) override {}
  void mouseReleased(MouseEvent&) override {}
};

}  // namespace ui
