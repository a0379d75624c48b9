#pragma once
// A run-loop timer: runs a task on the user-interface thread after a delay, once or
// repeatedly, until it is cancelled or deleted. The handle belongs to its creator; deleting
// it cancels.
//
// Thread contract: create, cancel and delete on the user-interface thread only (the thread
// ui::RunLoop is bound to); the task runs there too, from RunLoop::dispatch(), and never
// blocks in the queue. A task may cancel or delete any timer, its own included: the task
// stays alive until its run() returns.
//
// Known limits: a firing is as punctual as whatever drives the loop (a plug-in host ticks
// every 10 ms or so). Firings missed while the thread was busy are skipped, not made up:
// a repeating timer stays on its grid of first due time + k * interval.

#include <cstdint>
#include <memory>

#include "util/Ref.h"

namespace ui {

namespace detail {
class TimerQueue;
}

class TimerTask;

class Timer {
 public:
  // First run `delay` seconds from now (at once when it is negative or not a number), then,
  // when `repeats`, every `interval` seconds (an interval that is not positive becomes
  // 0.1 ms). The timer retains the task until it is deleted. Null, with a warning, without a
  // task or off the user-interface thread.
  static std::unique_ptr<Timer> create(TimerTask* task, double delay = 0.0, double interval = 0.1,
                                       bool repeats = false);

  // Cancels, then releases the task.
  ~Timer();
  Timer(Timer const&) = delete;
  Timer& operator=(Timer const&) = delete;

  // No run starts after this; the handle stays valid and must still be deleted.
  void cancel();

 private:
  friend class detail::TimerQueue;

  Timer(detail::TimerQueue& queue, TimerTask* task, double interval, bool repeats);

  detail::TimerQueue& queue_;
  util::Ref<TimerTask> task_;
  double interval_;
  bool repeats_;
  // The queue entry of the pending firing; 0 when none.
  std::uint64_t sequence_ = 0;
};

}  // namespace ui
