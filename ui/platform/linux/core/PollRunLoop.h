#pragma once
// The Linux ui::RunLoop: poll() over the event sources' descriptors and an eventfd that
// quit() writes, with the next timer firing as the timeout. Nothing here is X11: the X
// connection arrives as an event source, so another windowing back end reuses the loop.
//
// Thread contract: as ui::RunLoop (the bound thread; quit() from any thread).

#include <atomic>
#include <functional>
#include <memory>

#include "ui/core/RunLoop.h"
#include "util/ListenerList.h"

namespace ui {

class PollRunLoop : public RunLoop {
 public:
  // Null (logged) when the wake-up descriptor cannot be made.
  static std::unique_ptr<PollRunLoop> create();

  ~PollRunLoop() override;

  void addEventSource(EventSource* source) override;
  void attachDriver(Driver* driver) override;
  void detachDriver(Driver* driver) override;
  void dispatch() override;
  void quit() override;
  void removeEventSource(EventSource* source) override;
  bool runUntil(std::function<bool()> const& predicate, double timeout) override;
  void runModal(bool const& stopped) override;

 private:
  explicit PollRunLoop(int wakeFd);

  // Sleeps until a descriptor is readable, quit() is called or `seconds` have passed.
  void wait(double seconds);

  int wakeFd_;
  std::atomic<bool> quitRequested_{false};
  util::ListenerList<EventSource> sources_;
  util::ListenerList<Driver> drivers_;
};

}  // namespace ui
