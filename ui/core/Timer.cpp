#include "ui/core/Timer.h"

#include "ui/core/RunLoop.h"
#include "ui/core/TimerTask.h"
#include "ui/core/detail/TimerQueue.h"
#include "util/Log.h"

namespace ui {

namespace {

// Keeps a timer whose interval is zero, negative or not a number from spinning the loop.
constexpr double kShortestInterval = 0.0001;

}  // namespace

std::unique_ptr<Timer> Timer::create(TimerTask* task, double delay, double interval, bool repeats) {
  if (task == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Timer::create: no task.");
    return nullptr;
  }
  RunLoop* runLoop = RunLoop::getCurrent();
  if (runLoop == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Timer::create: not on the user-interface thread.");
    return nullptr;
  }
  std::unique_ptr<Timer> timer(
      new Timer(runLoop->getTimerQueue(), task, interval > 0.0 ? interval : kShortestInterval, repeats));
  timer->queue_.schedule(*timer, delay > 0.0 ? delay : 0.0);
  return timer;
}

Timer::Timer(detail::TimerQueue& queue, TimerTask* task, double interval, bool repeats)
    : queue_(queue), task_(task), interval_(interval), repeats_(repeats) {}

Timer::~Timer() {
  cancel();
}

void Timer::cancel() {
  queue_.cancel(*this);
}

}  // namespace ui
