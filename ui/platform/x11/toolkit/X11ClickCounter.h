#pragma once
// Counts multiple clicks from X button presses: a press of the same button within 500 ms
// (server time) and 4 px of the previous press adds one to its count, any other press
// starts again at 1. A release carries the count of the press it ends.
//
// Thread contract: user-interface thread, fed in event order.

#include <cstdint>

namespace ui::x11 {

class X11ClickCounter {
 public:
  static constexpr std::uint32_t MULTI_CLICK_TIME = 500;
  static constexpr int MULTI_CLICK_DISTANCE = 4;

  // `time` is the X server time in milliseconds; it may wrap around.
  unsigned int press(unsigned int button, std::uint32_t time, int x, int y);
  // 1 for a button whose press was not seen.
  unsigned int release(unsigned int button) const;

 private:
  unsigned int button_ = 0;
  std::uint32_t time_ = 0;
  int x_ = 0;
  int y_ = 0;
  unsigned int count_ = 0;
};

}  // namespace ui::x11
