#pragma once
// A plain mutual-exclusion lock: locking it again on the thread that holds it deadlocks.
// Use ui::RecursiveLock where a holder may re-enter, and ui::AutoLock to hold either for a scope.
//
// Thread contract: any thread; lock() blocks until the lock is free and may not be called
// on the audio thread. unlock() only by the thread that holds it.

#include <mutex>

namespace ui {

class Lock {
 public:
  Lock() = default;
  Lock(Lock const&) = delete;
  Lock& operator=(Lock const&) = delete;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

}  // namespace ui
