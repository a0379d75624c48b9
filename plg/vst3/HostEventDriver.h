#pragma once
// Serves the toolkit's event connections (the X connection of the editor's panels) from a
// host's Linux run loop: the descriptors the toolkit's run loop names are registered with the
// host's IRunLoop, and a readable one makes the toolkit's loop dispatch at once instead of at
// its next timer tick.
//
// Each editor view has its own driver, so two open editors both watch the one connection;
// whichever hears first dispatches, and the other finds nothing left to do.
//
// Thread contract: the host's UI thread (the toolkit's run-loop thread) only, where the host
// also calls onFDIsSet.

#include <vector>

#include "base/source/fobject.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "ui/core/RunLoop.h"

namespace plg {

class HostEventDriver : public Steinberg::FObject,
                        public Steinberg::Linux::IEventHandler,
                        public ui::RunLoop::Driver {
 public:
  HostEventDriver();
  ~HostEventDriver() override;

  // Drives the toolkit's loop from `runLoop` until stop(). False, and nothing registered,
  // without a run loop or off the toolkit's thread; a started driver stays where it is.
  bool start(Steinberg::Linux::IRunLoop* runLoop);
  void stop();

  void PLUGIN_API onFDIsSet(Steinberg::Linux::FileDescriptor fd) override;

  void unwatchFileDescriptor(int fd) override;
  void watchFileDescriptor(int fd) override;

  OBJ_METHODS(HostEventDriver, FObject)
  DEFINE_INTERFACES
  DEF_INTERFACE(Steinberg::Linux::IEventHandler)
  END_DEFINE_INTERFACES(FObject)
  REFCOUNT_METHODS(FObject)

 private:
  Steinberg::IPtr<Steinberg::Linux::IRunLoop> runLoop_;
  std::vector<int> descriptors_;
};

}  // namespace plg
