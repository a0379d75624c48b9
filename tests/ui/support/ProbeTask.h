#pragma once
// A timer task for tests: counts its runs, remembers the thread of the latest one and runs
// an optional action with the run's number (1 for the first).
//
// Threads: run() may be called on any thread; the counters are atomic. Set the action
// before any timer can run the task.

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "ui/core/TimerTask.h"
#include "util/Ref.h"

namespace test {

class ProbeTask : public ui::TimerTask {
 public:
  using Action = std::function<void(int run)>;

  // Owned by the returned holder alone.
  static util::Ref<ProbeTask> make(Action action = {}) {
    return util::Ref<ProbeTask>::adopt(new ProbeTask(std::move(action)));
  }

  void run() override {
    int const run = runs_.fetch_add(1) + 1;
    lastThread_.store(std::this_thread::get_id());
    if (action_) {
      action_(run);
    }
  }

  int getRuns() const { return runs_.load(); }
  std::thread::id getLastThread() const { return lastThread_.load(); }

 private:
  explicit ProbeTask(Action action) : action_(std::move(action)) {}

  Action action_;
  std::atomic<int> runs_{0};
  std::atomic<std::thread::id> lastThread_{};
};

}  // namespace test
