#pragma once
// The queue of ui::Timer firings behind ui::RunLoop: a min-heap of (due, sequence, timer).
// The sequence number breaks ties in creation order and names the entry: cancelling forgets
// the number, and an entry whose number is forgotten is dropped when it reaches the top, so
// the timer it points to (possibly deleted by then) is never touched again. When forgotten
// entries outnumber live ones the heap is rebuilt, so cancelling timers with long delays
// does not make it grow.
//
// Thread contract: the user-interface thread only; nothing here blocks.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace ui {

class Timer;

namespace detail {

class TimerQueue {
 public:
  TimerQueue() = default;
  TimerQueue(TimerQueue const&) = delete;
  TimerQueue& operator=(TimerQueue const&) = delete;

  // Due `delay` (>= 0) seconds from now.
  void schedule(Timer& timer, double delay);
  // Forgets the timer's pending firing, if it has one.
  void cancel(Timer& timer);

  // Runs every firing that was due when the call began, in (due, sequence) order, each
  // unless an earlier one cancelled it. A repeating timer is queued again before its task
  // runs, on its grid, after now. Timers created or re-queued here run in a later call.
  void runDueTimers();

  // Seconds until the next firing: 0 when one is overdue, infinity when none is queued.
  double getTimeUntilNextTimer();

 private:
  struct Entry {
    double due;
    std::uint64_t sequence;
    Timer* timer;
  };

  // Orders the heap so that its front is the earliest firing, the first created among equals.
  static bool isLater(Entry const& a, Entry const& b);
  void push(Timer& timer, double due);
  // Drops forgotten entries from the top of the heap.
  void dropCancelledTop();

  std::vector<Entry> heap_;
  std::unordered_set<std::uint64_t> pending_;
  std::uint64_t nextSequence_ = 1;
};

}  // namespace detail

}  // namespace ui
