#pragma once
// A fixture for tests of the user-interface thread's timers: the timer clock stands still at
// `kStart` until the test moves it, and dispatchAt() moves it and runs the loop once, so
// schedules are checked at exact instants with no sleeping. Binary fractions of a second from
// kStart add up exactly.

#include <gtest/gtest.h>

#include "ui/core/RunLoop.h"
#include "ui/core/detail/TimerClock.h"

namespace test {

class SteppedClockTest : public testing::Test {
 protected:
  static constexpr double kStart = 1024.0;

  void SetUp() override {
    previousClock_ = ui::detail::TimerClock::setSource(&now);
    setTime(0.0);
    loop_ = ui::RunLoop::getCurrent();
    ASSERT_NE(loop_, nullptr);
  }
  void TearDown() override { ui::detail::TimerClock::setSource(previousClock_); }

  // Sets the clock to `seconds` after the start.
  static void setTime(double seconds) { current() = kStart + seconds; }
  // Sets the clock to `seconds` after the start and dispatches once.
  void dispatchAt(double seconds) {
    setTime(seconds);
    loop_->dispatch();
  }

  ui::RunLoop* loop_ = nullptr;

 private:
  static double& current() {
    static double seconds = kStart;
    return seconds;
  }
  static double now() { return current(); }

  ui::detail::TimerClock::Source previousClock_ = nullptr;
};

}  // namespace test
