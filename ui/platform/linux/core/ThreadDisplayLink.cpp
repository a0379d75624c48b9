/*
 * Runs a callback about 60 times a second on a thread of its own. The thread and the owner each
 * hold a shared reference to the callback and a stop flag, so the state lives until the last
 * holder lets go. The thread is created through a function that can be replaced. stop and the
 * destructor set the flag and join the thread. If they run on the thread itself, the destructor
 * detaches it instead, and stop refuses.
 */
#include "ui/platform/linux/core/ThreadDisplayLink.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "util/Log.h"

namespace ui {

struct ThreadDisplayLink::Shared {
  Callback callback;
  std::atomic<bool> stopping{false};
};

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
// 1000000000 / 60 = 16666666 nanoseconds between wake-ups.
constexpr std::int64_t kRefreshPeriod = kNanosecondsPerSecond / 60;

std::atomic<ThreadDisplayLink::ThreadStarter> gThreadStarter{&pthread_create};

std::int64_t toNanoseconds(timespec const& time) {
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

timespec toTimespec(std::int64_t nanoseconds) {
  return timespec{static_cast<time_t>(nanoseconds / kNanosecondsPerSecond),
                  static_cast<long>(nanoseconds % kNanosecondsPerSecond)};
}

std::int64_t monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return toNanoseconds(now);
}

}  // namespace

std::unique_ptr<DisplayLink> DisplayLink::start(Callback callback) {
  return ThreadDisplayLink::start(std::move(callback));
}

std::unique_ptr<ThreadDisplayLink> ThreadDisplayLink::start(Callback callback) {
  auto shared = std::make_shared<Shared>();
  shared->callback = std::move(callback);
  // The thread's own reference, handed over through pthread's void*.
  auto* threadReference = new std::shared_ptr<Shared>(shared);
  pthread_t thread{};
  int const error = gThreadStarter.load()(&thread, nullptr, &ThreadDisplayLink::runThread, threadReference);
  if (error != 0) {
    delete threadReference;
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "VideoTimer::create: Failed to start display link (" << error << ").";
    }
    return nullptr;
  }
  pthread_setname_np(thread, "zuva-refresh");
  return std::unique_ptr<ThreadDisplayLink>(new ThreadDisplayLink(std::move(shared), thread));
}

ThreadDisplayLink::ThreadStarter ThreadDisplayLink::setThreadStarter(ThreadStarter starter) {
  // A null starter restores pthread_create. The previous starter is returned so it can be put
  // back.
  return gThreadStarter.exchange(starter != nullptr ? starter : &pthread_create);
}

ThreadDisplayLink::ThreadDisplayLink(std::shared_ptr<Shared> shared, pthread_t thread)
    : shared_(std::move(shared)), thread_(thread) {}

ThreadDisplayLink::~ThreadDisplayLink() {
  if (!running_) {
    return;
  }
  if (pthread_equal(pthread_self(), thread_)) {
    // Deleted by its own callback: the thread cannot be joined from itself. It sees the flag
    // when the callback returns and ends, dropping the shared state (and the callback) last.
    shared_->stopping.store(true);
    pthread_detach(thread_);
    return;
  }
  stop();
}

void ThreadDisplayLink::stop() {
  if (!running_) {
    return;
  }
  if (pthread_equal(pthread_self(), thread_)) {
    util::Log::log(util::LOG_LEVEL_WARNING, "VideoTimer::cancel: refused on the video timer's own thread.");
    return;
  }
  shared_->stopping.store(true);
  // The join waits for the current callback and sleep to end, so the callback is not running once
  // stop returns.
  pthread_join(thread_, nullptr);
  running_ = false;
}

void* ThreadDisplayLink::runThread(void* threadReference) {
  // Moves the reference out before freeing its holder, so the thread keeps the shared state alive
  // for its whole run.
  std::shared_ptr<Shared> const shared = std::move(*static_cast<std::shared_ptr<Shared>*>(threadReference));
  delete static_cast<std::shared_ptr<Shared>*>(threadReference);
  std::int64_t next = monotonicNow();
  while (!shared->stopping.load()) {
    shared->callback();
    if (shared->stopping.load()) {
      break;
    }
    // Schedules from the previous target to avoid drift. If the callback overran, for example
    // finishing 40 ms late, the target becomes now, so no burst of catch-up frames follows.
    next = std::max(next + kRefreshPeriod, monotonicNow());
    timespec const wake = toTimespec(next);
    // clock_nanosleep returns the error number directly. An interrupted sleep resumes against the
    // same absolute time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
  }
  return nullptr;
}

}  // namespace ui
