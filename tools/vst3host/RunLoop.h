#pragma once
// The host's Linux run loop as a test host offers it: timers and file-descriptor handlers are
// recorded, and the caller decides when they run (tick), the way a host's UI loop would call
// them between its calls into the plug-in.
//
// Threads: the host's UI thread only.

#include <vector>

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"

namespace vst3host {

class RunLoop : public Steinberg::Linux::IRunLoop {
 public:
  RunLoop();
  virtual ~RunLoop();

  // Runs every registered timer once, as if each interval had passed.
  void tick();
  std::size_t getTimerCount() const { return timers_.size(); }

  Steinberg::tresult PLUGIN_API registerEventHandler(Steinberg::Linux::IEventHandler* handler,
                                                     Steinberg::Linux::FileDescriptor fd) override;
  Steinberg::tresult PLUGIN_API unregisterEventHandler(Steinberg::Linux::IEventHandler* handler) override;
  Steinberg::tresult PLUGIN_API registerTimer(Steinberg::Linux::ITimerHandler* handler,
                                              Steinberg::Linux::TimerInterval milliseconds) override;
  Steinberg::tresult PLUGIN_API unregisterTimer(Steinberg::Linux::ITimerHandler* handler) override;

  DECLARE_FUNKNOWN_METHODS

 private:
  struct EventHandler {
    Steinberg::IPtr<Steinberg::Linux::IEventHandler> handler;
    Steinberg::Linux::FileDescriptor fd;
  };

  std::vector<Steinberg::IPtr<Steinberg::Linux::ITimerHandler>> timers_;
  std::vector<EventHandler> eventHandlers_;
};

}  // namespace vst3host
