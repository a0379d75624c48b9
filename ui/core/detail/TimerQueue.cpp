#include "ui/core/detail/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/core/detail/TimerClock.h"
#include "util/Ref.h"

namespace ui::detail {

namespace {

// The first point of the grid due + k * interval (k >= 1) that lies after `now`.
double nextOnGrid(double due, double interval, double now) {
  double const steps = std::max(1.0, std::floor((now - due) / interval) + 1.0);
  double const next = due + steps * interval;
  return next > now ? next : next + interval;
}

// Below this size the heap is never rebuilt: forgotten entries cost little.
constexpr std::size_t kCompactionThreshold = 64;

}  // namespace

bool TimerQueue::isLater(Entry const& a, Entry const& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

void TimerQueue::schedule(Timer& timer, double delay) {
  push(timer, TimerClock::now() + delay);
}

void TimerQueue::cancel(Timer& timer) {
  if (timer.sequence_ == 0) {
    return;
  }
  pending_.erase(timer.sequence_);
  timer.sequence_ = 0;
  if (heap_.size() > kCompactionThreshold && heap_.size() > 2 * pending_.size()) {
    std::erase_if(heap_, [this](Entry const& entry) { return !pending_.contains(entry.sequence); });
    std::make_heap(heap_.begin(), heap_.end(), isLater);
  }
}

void TimerQueue::runDueTimers() {
  double const now = TimerClock::now();
  // Taken off the heap first, so that whatever the tasks queue waits for a later call.
  std::vector<Entry> due;
  for (dropCancelledTop(); !heap_.empty() && heap_.front().due <= now; dropCancelledTop()) {
    std::pop_heap(heap_.begin(), heap_.end(), isLater);
    due.push_back(heap_.back());
    heap_.pop_back();
  }
  for (Entry const& entry : due) {
    if (pending_.erase(entry.sequence) == 0) {
      continue;  // cancelled or deleted by an earlier task of this call
    }
    Timer& timer = *entry.timer;
    timer.sequence_ = 0;
    if (timer.repeats_) {
      push(timer, nextOnGrid(entry.due, timer.interval_, now));
    }
    // The task may delete its timer, and with it the timer's reference.
    util::Ref<TimerTask> const running = timer.task_;
    running->run();
  }
}

double TimerQueue::getTimeUntilNextTimer() {
  dropCancelledTop();
  if (heap_.empty()) {
    return std::numeric_limits<double>::infinity();
  }
  return std::max(0.0, heap_.front().due - TimerClock::now());
}

void TimerQueue::push(Timer& timer, double due) {
  std::uint64_t const sequence = nextSequence_++;
  heap_.push_back(Entry{due, sequence, &timer});
  std::push_heap(heap_.begin(), heap_.end(), isLater);
  pending_.insert(sequence);
  timer.sequence_ = sequence;
}

void TimerQueue::dropCancelledTop() {
  while (!heap_.empty() && !pending_.contains(heap_.front().sequence)) {
    std::pop_heap(heap_.begin(), heap_.end(), isLater);
    heap_.pop_back();
  }
}

}  // namespace ui::detail
