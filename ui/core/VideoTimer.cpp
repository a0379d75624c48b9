#include "ui/core/VideoTimer.h"

#include "ui/core/DisplayLink.h"
#include "ui/core/TimerTask.h"
#include "util/Log.h"
#include "util/Ref.h"

namespace ui {

std::unique_ptr<VideoTimer> VideoTimer::create(TimerTask* task) {
  if (task == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "VideoTimer::create: no task.");
    return nullptr;
  }
  // The callback owns the reference, so the task outlives the thread even when the timer
  // is deleted from its own run().
  std::unique_ptr<DisplayLink> link =
      DisplayLink::start([reference = util::Ref<TimerTask>(task)] { reference->run(); });
  return link ? std::unique_ptr<VideoTimer>(new VideoTimer(std::move(link))) : nullptr;
}

VideoTimer::VideoTimer(std::unique_ptr<DisplayLink> link) : link_(std::move(link)) {}

VideoTimer::~VideoTimer() = default;

void VideoTimer::cancel() {
  link_->stop();
}

}  // namespace ui
