#pragma once
// The mouse outside of events: its button count and where the pointer is.
//
// Thread contract: user-interface thread. createPointerInfo asks the display server and may
// block for a round trip.

#include "ui/toolkit/events/PointerInfo.h"
#include "util/Ref.h"

namespace ui {

class MouseInfo {
 public:
  static int getNumberOfButtons() { return 3; }
  // A new record of the pointer's screen location; (0, 0), with a warning, without a
  // display.
  static util::Ref<PointerInfo> createPointerInfo();
};

}  // namespace ui
