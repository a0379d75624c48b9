/*
 * Tests X11ClickCounter, which numbers repeated presses of one button: press returns the count and
 * the matching release repeats it. The tables show that a press counts on when it uses the same
 * button and comes within 500 ms and 4 px on each axis of the last press; otherwise the count
 * starts again at 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/platform/x11/toolkit/X11ClickCounter.h"

namespace {

using ui::x11::X11ClickCounter;

struct Press {
  unsigned int button;
  std::uint32_t time;
  int x, y;
  unsigned int expected;
};

struct Sequence {
  char const* name;
  std::vector<Press> presses;
};

TEST(X11ClickCounterTest, CountsSameButtonPressesCloseInTimeAndPlace) {
  // Across the clock wrap the difference, taken modulo 2^32, is 0x50 - 0xFFFFFF00 = 336 ms, inside
  // the limit.
  Sequence const sequences[] = {
      {"triple click", {{1, 1000, 10, 10, 1}, {1, 1200, 10, 10, 2}, {1, 1400, 11, 9, 3}}},
      {"exactly 500 ms and 4 px apart", {{1, 1000, 10, 10, 1}, {1, 1500, 14, 6, 2}}},
      {"501 ms apart", {{1, 1000, 10, 10, 1}, {1, 1501, 10, 10, 1}}},
      {"5 px apart", {{1, 1000, 10, 10, 1}, {1, 1100, 15, 10, 1}}},
      {"another button", {{1, 1000, 10, 10, 1}, {3, 1100, 10, 10, 1}, {3, 1200, 10, 10, 2}}},
      {"server clock wraps", {{1, 0xFFFFFF00u, 10, 10, 1}, {1, 0x00000050u, 10, 10, 2}}},
      {"a late click starts again", {{1, 1000, 10, 10, 1}, {1, 1200, 10, 10, 2}, {1, 2000, 10, 10, 1}}},
  };
  for (Sequence const& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    // A fresh counter for each sequence, so no earlier press carries over.
    X11ClickCounter counter;
    for (Press const& press : sequence.presses) {
      EXPECT_EQ(counter.press(press.button, press.time, press.x, press.y), press.expected);
      EXPECT_EQ(counter.release(press.button), press.expected);
    }
  }
}

TEST(X11ClickCounterTest, AReleaseOfAnUnseenPressCountsOne) {
  X11ClickCounter counter;
  // A release with no press before it reports 1. A release of button 3 after two presses of button
  // 1 also reports 1 and leaves button 1's count at 2.
  EXPECT_EQ(counter.release(1), 1u);
  counter.press(1, 0, 0, 0);
  counter.press(1, 10, 0, 0);
  EXPECT_EQ(counter.release(3), 1u);
  EXPECT_EQ(counter.release(1), 2u);
}

}  // namespace
