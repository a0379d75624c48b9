#pragma once

#include "ui/toolkit/events/MouseMotionListener.h"

namespace ui {

// A motion listener that ignores everything, for subclasses that want only one method.
class MouseMotionAdapter : public MouseMotionListener {
 public:
  void mouseDragged(MouseEvent&) override {}
  void mouseMoved(MouseEvent&) override {}
};

}  // namespace ui
