#pragma once
// The host's Linux run loop. A test host decides when handlers run (tick), the way a host's UI
// loop would call them between its calls into the plug-in; a tool that shows an editor serves
// them in real time instead (serve).
//
// Threads: the host's UI thread only.

#include <chrono>
#include <vector>

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"

namespace vst3host {

class HostRunLoop : public Steinberg::Linux::IRunLoop {
 public:
  HostRunLoop();
  virtual ~HostRunLoop();

  // Runs every registered timer once, as if each interval had passed.
  void tick();
  // Waits at most `maxWaitMs` for a registered descriptor (or `extraFd`, when not negative) to
  // become readable or a timer to fall due, then runs the handlers of the readable descriptors
  // and the timers whose interval has passed.
  void serve(int maxWaitMs, int extraFd = -1);
  std::size_t getTimerCount() const { return timers_.size(); }
  // CPU time of the serving thread spent in the handlers serve() ran: what the plug-in costs
  // the host's UI thread, apart from the host's own waiting and polling.
  double getHandlerCpuSeconds() const { return handlerCpuSeconds_; }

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

  struct Timer {
    Steinberg::IPtr<Steinberg::Linux::ITimerHandler> handler;
    std::chrono::milliseconds interval;
    std::chrono::steady_clock::time_point due;
  };

  bool isRegistered(Steinberg::Linux::ITimerHandler* handler) const;

  std::vector<Timer> timers_;
  std::vector<EventHandler> eventHandlers_;
  double handlerCpuSeconds_ = 0.0;
};

}  // namespace vst3host
