#pragma once
// Work that a ui::Timer runs on the user-interface thread or a ui::VideoTimer runs on its
// refresh thread. Reference counted: each timer keeps its task alive while it may still run
// it, so a task may delete its own timer from run().

#include "ui/core/Object.h"

namespace ui {

class TimerTask : public Object {
 public:
  ~TimerTask() override = default;

  // Runs on the thread of the timer that calls it; subclasses keep whatever state they need.
  virtual void run() = 0;
};

}  // namespace ui
