#include "ui/core/detail/TimerClock.h"

#include <atomic>

#include "util/Stopwatch.h"

namespace ui::detail {

namespace {

std::atomic<TimerClock::Source> gSource{&util::get_time};

}  // namespace

double TimerClock::now() {
  return gSource.load(std::memory_order_relaxed)();
}

TimerClock::Source TimerClock::setSource(Source source) {
  return gSource.exchange(source != nullptr ? source : &util::get_time);
}

}  // namespace ui::detail
