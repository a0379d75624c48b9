#pragma once
// The user-interface thread's run loop: the one queue of ui::Timer firings in the process,
// and the event sources (the X connection of the native panels) served on the same thread.
//
// The loop is bound to the first thread that asks for it, the thread that first uses the
// toolkit; every other thread gets null, which keeps timers and native events on one thread.
// It is driven in one of two ways:
// - standalone (tests, tools): runFor() and runUntil() wait in the platform's poll loop and
//   dispatch whatever is ready;
// - inside a plug-in host: the host's run loop calls dispatch() from a timer (every 10 ms)
//   and whenever a descriptor it watches becomes readable. An attached Driver hears which
//   descriptors those are, now and whenever event sources come and go.
//
// Thread contract: everything on the bound thread, except quit(), which any thread may call
// (with a pointer taken on the bound thread) and which never blocks. runFor and runUntil
// block the bound thread in poll(), runModal until its flag is set; dispatch() blocks only
// as long as the sources and tasks.
//
// Known limits: the loop lives until the process ends, so a plug-in module that is unloaded
// and loaded again leaves one behind per load. Timers fire no closer than the loop turns.

#include <functional>
#include <memory>

#include "util/WeakRef.h"

namespace ui {

class Timer;

namespace detail {
class TimerQueue;
}

class RunLoop {
 public:
  // Something the loop serves besides timers: a connection with a descriptor to wait on.
  class EventSource : public util::WeakRef {
   public:
    // Handles whatever has arrived. Called on every dispatch, readable or not (a connection
    // may already hold read events in its own queue); must not block. May add or remove
    // sources.
    virtual void dispatchEvents() = 0;
    // The descriptor that becomes readable when events arrive, or -1; constant while the
    // source is added.
    virtual int getFileDescriptor() const = 0;
  };

  // A foreign loop that drives this one: it calls dispatch() on its own timer and when a
  // watched descriptor becomes readable.
  class Driver : public util::WeakRef {
   public:
    virtual void unwatchFileDescriptor(int fd) = 0;
    virtual void watchFileDescriptor(int fd) = 0;
  };

  // The loop of the calling thread when it is the user-interface thread (binding the process
  // to the calling thread on the first call), else null. Also null when the platform loop
  // could not be made (logged once).
  static RunLoop* getCurrent();

  virtual ~RunLoop();
  RunLoop(RunLoop const&) = delete;
  RunLoop& operator=(RunLoop const&) = delete;

  // Remove a source before destroying it, so that drivers stop watching its descriptor.
  virtual void addEventSource(EventSource* source) = 0;
  // The driver is told to watch the descriptors of the current sources at once.
  virtual void attachDriver(Driver* driver) = 0;
  // The driver is told to stop watching every descriptor it was watching.
  virtual void detachDriver(Driver* driver) = 0;
  // Lets every event source handle its events, then runs the timers that are due.
  virtual void dispatch() = 0;
  // Ends the innermost runFor/runUntil at its next turn; when none runs, the next one ends
  // after its first dispatch.
  virtual void quit() = 0;
  virtual void removeEventSource(EventSource* source) = 0;
  // Dispatches and waits until `predicate` holds (true), `timeout` seconds have passed or
  // quit() was called (false). Returns at once when the predicate already holds. Timers
  // and sources may start nested loops.
  virtual bool runUntil(std::function<bool()> const& predicate, double timeout) = 0;
  // The nested loop of a modal window or panel: dispatches (event sources and due timers,
  // so other panels keep painting and the modal content keeps its timers) and waits until
  // `stopped` is true, with no timeout. quit() does not end it: a quit meant for an outer
  // runUntil stays pending until that loop runs again. Returns at once when `stopped` is
  // already true.
  virtual void runModal(bool const& stopped) = 0;

  // Dispatches and waits for `seconds`, or until quit().
  void runFor(double seconds);

 protected:
  RunLoop();

  detail::TimerQueue& getTimerQueue() { return *timers_; }

 private:
  friend class Timer;

  // The platform's loop; null (logged) when it cannot be made.
  static std::unique_ptr<RunLoop> create();

  std::unique_ptr<detail::TimerQueue> timers_;
};

}  // namespace ui
