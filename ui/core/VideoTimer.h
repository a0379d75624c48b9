#pragma once
// Runs a task on every refresh of the display, on a thread of its own (the display link's),
// from creation until cancel() or deletion. The handle belongs to its creator. The repaint
// manager shows frames with it; when create() fails, callers fall back to a 1 ms ui::Timer.
//
// Thread contract: the task's run() is called on the refresh thread, never on the caller's,
// and never twice at once. create and cancel from any thread but the refresh thread, delete
// from any thread. cancel and delete block until the run in progress has returned, so never
// call them while holding a lock the task takes (the repaint manager's lock, a panel's draw
// lock, a context lock). The task itself may delete its timer: the thread then ends after
// that run, without waiting, and releases the task there.

#include <memory>

namespace ui {

class DisplayLink;
class TimerTask;

class VideoTimer {
 public:
  // The running timer, holding a reference to the task for as long as its thread lives; null
  // (logged) without a task or when the refresh thread cannot start.
  static std::unique_ptr<VideoTimer> create(TimerTask* task);

  ~VideoTimer();
  VideoTimer(VideoTimer const&) = delete;
  VideoTimer& operator=(VideoTimer const&) = delete;

  // No run starts after this returns. Refused (logged) from the task itself.
  void cancel();

 private:
  explicit VideoTimer(std::unique_ptr<DisplayLink> link);

  std::unique_ptr<DisplayLink> link_;
};

}  // namespace ui
