#include "ui/core/RunLoop.h"

#include <thread>

#include "ui/core/detail/TimerQueue.h"

namespace ui {

namespace {

// The process's user-interface thread and its loop. The loop is never destroyed: timers
// held by objects with static storage may be deleted at exit after any static loop would
// have gone. A module that is unloaded and loaded again leaves one loop behind per load.
struct Binding {
  std::thread::id thread;
  RunLoop* loop;
};

}  // namespace

RunLoop* RunLoop::getCurrent() {
  // The first caller initialises the binding, and so becomes the user-interface thread.
  static Binding const binding{std::this_thread::get_id(), create().release()};
  return std::this_thread::get_id() == binding.thread ? binding.loop : nullptr;
}

RunLoop::RunLoop() : timers_(std::make_unique<detail::TimerQueue>()) {}

RunLoop::~RunLoop() = default;

void RunLoop::runFor(double seconds) {
  runUntil([] { return false; }, seconds);
}

}  // namespace ui
