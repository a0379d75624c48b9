#pragma once
// A callback run every few milliseconds by a host's Linux run loop (Steinberg::Linux::IRunLoop),
// on the host's UI thread and outside any call the host is making into the plug-in.
//
// Threads: start() and stop() on the host's UI thread; the callback runs there too.

#include <functional>

#include "base/source/fobject.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"

namespace plg {

class HostTimer : public Steinberg::FObject, public Steinberg::Linux::ITimerHandler {
 public:
  explicit HostTimer(std::function<void()> callback);
  ~HostTimer() override;

  // Registers with the first of the candidates that is (or gives) an IRunLoop; false when none
  // does. A running timer stays where it is.
  bool start(std::initializer_list<Steinberg::FUnknown*> candidates, Steinberg::uint64 milliseconds);
  void stop();
  bool isRunning() const { return runLoop_ != nullptr; }
  // The loop it is registered with; null while stopped.
  Steinberg::Linux::IRunLoop* getRunLoop() const { return runLoop_; }

  void PLUGIN_API onTimer() override;

  OBJ_METHODS(HostTimer, FObject)
  DEFINE_INTERFACES
  DEF_INTERFACE(Steinberg::Linux::ITimerHandler)
  END_DEFINE_INTERFACES(FObject)
  REFCOUNT_METHODS(FObject)

 private:
  std::function<void()> callback_;
  Steinberg::IPtr<Steinberg::Linux::IRunLoop> runLoop_;
};

}  // namespace plg
