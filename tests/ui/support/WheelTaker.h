#pragma once
// A container that takes wheel events itself, as a scroll pane does, for tests of where wheel
// events go: it consumes each and logs "<name> wheel x,y amount A rotation R", amount and
// rotation apart so that a swap of the two shows.

#include <string>
#include <vector>

#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/widgets/Container.h"

namespace test {

class WheelTaker : public ui::Container {
 public:
  explicit WheelTaker(std::vector<std::string>& log) : log_(log) {
    setLayout(nullptr);
    enableEvents(ui::EVENT_MASK_MOUSE_WHEEL);
  }

 protected:
  void processMouseWheelEvent(ui::MouseWheelEvent& e) override {
    log_.push_back(std::string(getName()) + " wheel " + std::to_string(e.getX()) + "," +
                   std::to_string(e.getY()) + " amount " + std::to_string(e.getScrollAmount()) +
                   " rotation " + std::to_string(e.getWheelRotation()));
    e.consume();
  }

 private:
  std::vector<std::string>& log_;
};

}  // namespace test
