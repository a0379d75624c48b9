#pragma once
// Holds a lock for the length of a scope: `ui::AutoLock hold(lock_);` over a ui::Lock, a
// ui::RecursiveLock or anything else with lock() and unlock() (a ui::Context).
//
// Thread contract: the constructor blocks like the lock's lock(); the holder is used and
// destroyed on the thread that made it.

namespace ui {

template <typename L>
class AutoLock {
 public:
  explicit AutoLock(L& lock) : lock_(lock) { lock_.lock(); }
  ~AutoLock() { lock_.unlock(); }
  AutoLock(AutoLock const&) = delete;
  AutoLock& operator=(AutoLock const&) = delete;

 private:
  L& lock_;
};

}  // namespace ui
