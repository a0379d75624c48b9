#include "tools/vst3host/RunLoop.h"

#include <algorithm>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Linux;

RunLoop::RunLoop() {
  FUNKNOWN_CTOR;
}

RunLoop::~RunLoop() {
  FUNKNOWN_DTOR;
}

void RunLoop::tick() {
  // A handler may unregister itself or others while it runs.
  const auto timers = timers_;
  for (const auto& timer : timers) {
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) {
      timer->onTimer();
    }
  }
}

tresult PLUGIN_API RunLoop::registerEventHandler(IEventHandler* handler, FileDescriptor fd) {
  if (!handler) {
    return kInvalidArgument;
  }
  eventHandlers_.push_back({handler, fd});
  return kResultOk;
}

tresult PLUGIN_API RunLoop::unregisterEventHandler(IEventHandler* handler) {
  const auto end = std::remove_if(eventHandlers_.begin(), eventHandlers_.end(),
                                  [handler](const EventHandler& entry) { return entry.handler == handler; });
  const bool found = end != eventHandlers_.end();
  eventHandlers_.erase(end, eventHandlers_.end());
  return found ? kResultOk : kResultFalse;
}

tresult PLUGIN_API RunLoop::registerTimer(ITimerHandler* handler, TimerInterval) {
  if (!handler) {
    return kInvalidArgument;
  }
  timers_.emplace_back(handler);
  return kResultOk;
}

tresult PLUGIN_API RunLoop::unregisterTimer(ITimerHandler* handler) {
  const auto found = std::find(timers_.begin(), timers_.end(), handler);
  if (found == timers_.end()) {
    return kResultFalse;
  }
  timers_.erase(found);
  return kResultOk;
}

// Last: the formatter reads the code after these semicolon-less macros as their continuation.
IMPLEMENT_FUNKNOWN_METHODS(RunLoop, IRunLoop, IRunLoop::iid)

}  // namespace vst3host
