/*
 * Keeps the previous press's button, server time and position, so each press either extends that
 * press's count or restarts at one; a release only reads the count.
 */
#include "ui/platform/x11/toolkit/X11ClickCounter.h"

#include <cstdlib>

namespace ui::x11 {

unsigned int X11ClickCounter::press(unsigned int button, std::uint32_t time, int x, int y) {
  // Unsigned difference: correct across the wrap of the 32-bit server clock.
  bool const repeated = count_ > 0 && button == button_ &&
                        static_cast<std::uint32_t>(time - time_) <= MULTI_CLICK_TIME &&
                        std::abs(x - x_) <= MULTI_CLICK_DISTANCE && std::abs(y - y_) <= MULTI_CLICK_DISTANCE;
  // Example: previous press at 4294967000, next at 200. The wrapped difference is 496, within 500,
  // so the count grows.
  count_ = repeated ? count_ + 1 : 1;
  button_ = button;
  time_ = time;
  x_ = x;
  y_ = y;
  return count_;
}

unsigned int X11ClickCounter::release(unsigned int button) const {
  return count_ > 0 && button == button_ ? count_ : 1;
}

}  // namespace ui::x11
