#pragma once
// The time ui::Timer firings are scheduled by: the monotonic clock (util::get_time), which a
// test may replace so that it can step time by hand and drive the queue with
// RunLoop::dispatch(), with no sleeping and no dependence on how fast the machine is.
//
// Thread contract: now() from any thread; setSource() from a test's main thread while no
// other thread reads the clock.

namespace ui::detail {

class TimerClock {
 public:
  using Source = double (*)();

  // Seconds; only differences mean anything.
  static double now();
  // Null restores the monotonic clock. Returns the source in use before.
  static Source setSource(Source source);
};

}  // namespace ui::detail
