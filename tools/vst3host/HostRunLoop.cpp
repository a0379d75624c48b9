#include "tools/vst3host/HostRunLoop.h"

#include <poll.h>
#include <time.h>

#include <algorithm>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Linux;

namespace {

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace

HostRunLoop::HostRunLoop() {
  FUNKNOWN_CTOR;
}

HostRunLoop::~HostRunLoop() {
  FUNKNOWN_DTOR;
}

bool HostRunLoop::isRegistered(ITimerHandler* handler) const {
  return std::any_of(timers_.begin(), timers_.end(), [handler](const Timer& timer) { return timer.handler == handler; });
}

void HostRunLoop::tick() {
  // A handler may unregister itself or others while it runs.
  const auto timers = timers_;
  for (const Timer& timer : timers) {
    if (isRegistered(timer.handler)) {
      timer.handler->onTimer();
    }
  }
}

void HostRunLoop::serve(int maxWaitMs, int extraFd) {
  using Clock = std::chrono::steady_clock;
  auto now = Clock::now();
  for (const Timer& timer : timers_) {
    const auto untilDue = std::chrono::duration_cast<std::chrono::milliseconds>(timer.due - now).count();
    maxWaitMs = static_cast<int>(std::clamp<long long>(untilDue, 0, maxWaitMs));
  }
  std::vector<pollfd> descriptors;
  for (const EventHandler& entry : eventHandlers_) {
    descriptors.push_back({entry.fd, POLLIN, 0});
  }
  if (extraFd >= 0) {
    descriptors.push_back({extraFd, POLLIN, 0});
  }
  poll(descriptors.data(), descriptors.size(), maxWaitMs);
  const double handlersStart = threadCpuSeconds();
  const auto handlers = eventHandlers_;
  for (std::size_t k = 0; k < handlers.size(); ++k) {
    if (descriptors[k].revents != 0) {
      handlers[k].handler->onFDIsSet(handlers[k].fd);
    }
  }
  now = Clock::now();
  const auto timers = timers_;
  for (const Timer& timer : timers) {
    if (timer.due > now) {
      continue;
    }
    const auto registered = std::find_if(timers_.begin(), timers_.end(),
                                         [&timer](const Timer& t) { return t.handler == timer.handler; });
    if (registered == timers_.end()) {
      continue;
    }
    // Late ticks are not made up for: the next one is an interval from now.
    registered->due = now + registered->interval;
    timer.handler->onTimer();
  }
  handlerCpuSeconds_ += threadCpuSeconds() - handlersStart;
}

tresult PLUGIN_API HostRunLoop::registerEventHandler(IEventHandler* handler, FileDescriptor fd) {
  if (!handler) {
    return kInvalidArgument;
  }
  eventHandlers_.push_back({handler, fd});
  return kResultOk;
}

tresult PLUGIN_API HostRunLoop::unregisterEventHandler(IEventHandler* handler) {
  const auto end = std::remove_if(eventHandlers_.begin(), eventHandlers_.end(),
                                  [handler](const EventHandler& entry) { return entry.handler == handler; });
  const bool found = end != eventHandlers_.end();
  eventHandlers_.erase(end, eventHandlers_.end());
  return found ? kResultOk : kResultFalse;
}

tresult PLUGIN_API HostRunLoop::registerTimer(ITimerHandler* handler, TimerInterval milliseconds) {
  if (!handler) {
    return kInvalidArgument;
  }
  const std::chrono::milliseconds interval(std::max<TimerInterval>(milliseconds, 1));
  timers_.push_back({handler, interval, std::chrono::steady_clock::now() + interval});
  return kResultOk;
}

tresult PLUGIN_API HostRunLoop::unregisterTimer(ITimerHandler* handler) {
  const auto found = std::find_if(timers_.begin(), timers_.end(),
                                  [handler](const Timer& timer) { return timer.handler == handler; });
  if (found == timers_.end()) {
    return kResultFalse;
  }
  timers_.erase(found);
  return kResultOk;
}

// Last: the formatter reads the code after these semicolon-less macros as their continuation.
IMPLEMENT_FUNKNOWN_METHODS(HostRunLoop, IRunLoop, IRunLoop::iid)

}  // namespace vst3host
