/*
 * Runs the thread's events by polling the event sources' descriptors together with an eventfd,
 * using the time until the next timer as the timeout. dispatch lets every source handle its events
 * and then runs due timers. runUntil and runModal repeat dispatch and wait until their condition
 * holds. quit sets a flag and writes the eventfd so a sleeping poll returns at once. Drivers are
 * kept told which descriptors to watch whenever a source or a driver is added or removed.
 */
#include "ui/platform/linux/core/PollRunLoop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/core/detail/TimerQueue.h"
#include "util/Log.h"
#include "util/Stopwatch.h"

namespace ui {

std::unique_ptr<RunLoop> RunLoop::create() {
  return PollRunLoop::create();
}

std::unique_ptr<PollRunLoop> PollRunLoop::create() {
  // Non-blocking, so a write to a full counter or a read of an empty one returns at once instead
  // of stalling.
  int const wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "RunLoop: cannot create the wake-up descriptor (" << errno << ": " << std::strerror(errno)
          << ").";
    }
    return nullptr;
  }
  return std::unique_ptr<PollRunLoop>(new PollRunLoop(wakeFd));
}

PollRunLoop::PollRunLoop(int wakeFd) : wakeFd_(wakeFd) {}

PollRunLoop::~PollRunLoop() {
  close(wakeFd_);
}

void PollRunLoop::addEventSource(EventSource* source) {
  sources_.addListener(source);
  int const fd = source->getFileDescriptor();
  if (fd >= 0) {
    // Only sources with a descriptor are announced. A negative value means the source is not
    // polled.
    drivers_.notify([fd](Driver* driver) { driver->watchFileDescriptor(fd); });
  }
}

void PollRunLoop::removeEventSource(EventSource* source) {
  sources_.removeListener(source);
  int const fd = source->getFileDescriptor();
  if (fd >= 0) {
    drivers_.notify([fd](Driver* driver) { driver->unwatchFileDescriptor(fd); });
  }
}

void PollRunLoop::attachDriver(Driver* driver) {
  drivers_.addListener(driver);
  // A driver attached late is told about every descriptor already registered.
  sources_.notify([driver](EventSource* source) {
    if (int const fd = source->getFileDescriptor(); fd >= 0) {
      driver->watchFileDescriptor(fd);
    }
  });
}

void PollRunLoop::detachDriver(Driver* driver) {
  drivers_.removeListener(driver);
  sources_.notify([driver](EventSource* source) {
    if (int const fd = source->getFileDescriptor(); fd >= 0) {
      driver->unwatchFileDescriptor(fd);
    }
  });
}

void PollRunLoop::dispatch() {
  sources_.notify([](EventSource* source) { source->dispatchEvents(); });
  getTimerQueue().runDueTimers();
}

void PollRunLoop::quit() {
  quitRequested_.store(true);
  std::uint64_t const one = 1;
  // A full counter (EAGAIN) already wakes the loop.
  [[maybe_unused]] ssize_t const written = write(wakeFd_, &one, sizeof one);
}

bool PollRunLoop::runUntil(std::function<bool()> const& predicate, double timeout) {
  // Real time, even when a test steps the timers' clock by hand.
  double const deadline = util::get_time() + (timeout > 0.0 ? timeout : 0.0);
  // A predicate that already holds returns without dispatching anything.
  if (predicate()) {
    return true;
  }
  for (;;) {
    dispatch();
    if (predicate()) {
      return true;
    }
    // exchange clears the flag, so a quit ends only the current run and the next run starts clean.
    if (quitRequested_.exchange(false)) {
      return false;
    }
    double const left = deadline - util::get_time();
    // Written as a negated comparison so that a NaN time left also ends the run.
    if (!(left > 0.0)) {
      return false;
    }
    // Sleeps until the earlier of the deadline and the next timer. An event or quit() may wake it
    // sooner.
    wait(std::min(left, getTimerQueue().getTimeUntilNextTimer()));
  }
}

void PollRunLoop::runModal(bool const& stopped) {
  while (!stopped) {
    dispatch();
    // Checked again so a handler that sets `stopped` ends the loop without another sleep.
    if (stopped) {
      return;
    }
    wait(getTimerQueue().getTimeUntilNextTimer());
  }
}

void PollRunLoop::wait(double seconds) {
  // The wake descriptor is always entry 0, which is what the revents check below relies on.
  std::vector<pollfd> fds{{wakeFd_, POLLIN, 0}};
  sources_.notify([&fds](EventSource* source) {
    if (int const fd = source->getFileDescriptor(); fd >= 0) {
      fds.push_back({fd, POLLIN, 0});
    }
  });
  // Rounded up: a timer due in 0.3 ms must not turn into a busy loop of zero timeouts.
  int const milliseconds = static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 0.0, double{INT_MAX}));
  if (poll(fds.data(), fds.size(), milliseconds) > 0 && (fds[0].revents & POLLIN) != 0) {
    std::uint64_t count = 0;
    // Draining resets the counter, so the next poll does not wake immediately for the same quit.
    [[maybe_unused]] ssize_t const drained = read(wakeFd_, &count, sizeof count);
  }
}

}  // namespace ui
