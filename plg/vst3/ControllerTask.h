#pragma once
// The periodic hook a plug-in may ask for: runs the plug-in's runControllerTask with the
// controller delegate in hand, on the user-interface thread, from a ui::Timer that the VST 3
// adapter makes at initialize and deletes at terminate.
//
// Threads: the user-interface thread (the run loop's), never the audio thread.

#include "plg/controller/ControllerDelegate.h"
#include "ui/core/TimerTask.h"
#include "util/Ref.h"

namespace plg {

template <typename T>
class ControllerTask : public ui::TimerTask {
 public:
  // The plug-in is not counted: the adapter owns it and deletes the timer first.
  ControllerTask(T* plugin, ControllerDelegate* delegate) : plugin_(plugin), delegate_(delegate) {}

  void run() override { plugin_->runControllerTask(delegate_.get()); }

 private:
  T* plugin_;
  util::Ref<ControllerDelegate> delegate_;
};

}  // namespace plg
