#pragma once
// A lock its holder may take again: it is free once every lock() has had its unlock().
//
// Thread contract: any thread; lock() blocks while another thread holds the lock and may not
// be called on the audio thread. unlock() only by the thread that holds it.

#include <mutex>

namespace ui {

class RecursiveLock {
 public:
  RecursiveLock() = default;
  RecursiveLock(RecursiveLock const&) = delete;
  RecursiveLock& operator=(RecursiveLock const&) = delete;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

}  // namespace ui
