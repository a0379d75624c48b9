#pragma once
// The Linux ui::DisplayLink: a thread of its own that runs the callback 60 times a second,
// sleeping with clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME) until
// next = max(next + 1/60 s, now), so a slow callback delays the following ones instead of
// making them pile up. X11 offers no portable refresh callback; on real drivers the swap in
// the callback also waits for the vertical refresh (swap interval 1), on Xvfb nothing does.
//
// Thread contract: as ui::DisplayLink. The stop flag is atomic and the callback is owned by
// state that the thread shares, so it lives as long as the thread, whoever ends first.

#include <pthread.h>

#include <memory>

#include "ui/core/DisplayLink.h"

namespace ui {

class ThreadDisplayLink : public DisplayLink {
 public:
  // pthread_create's signature: returns 0 or an error number.
  using ThreadStarter = int (*)(pthread_t*, pthread_attr_t const*, void* (*)(void*), void*);

  static std::unique_ptr<ThreadDisplayLink> start(Callback callback);

  // For tests of the path where no thread can be had. Null restores pthread_create.
  // Returns the starter in use before. Not while another thread starts a link.
  static ThreadStarter setThreadStarter(ThreadStarter starter);

  ~ThreadDisplayLink() override;

  void stop() override;

 private:
  struct Shared;

  ThreadDisplayLink(std::shared_ptr<Shared> shared, pthread_t thread);

  static void* runThread(void* shared);

  std::shared_ptr<Shared> shared_;
  pthread_t thread_;
  bool running_ = true;
};

}  // namespace ui
