#pragma once
// Plain parameter values set on the editor side (a host's controller calls, presets, a loaded
// state) that wait for the audio thread to take them over. One slot a parameter: a value posted
// before the last one was taken replaces it, since only where a parameter ends up matters.
//
// Threads: post() on any thread but the audio thread; takeAll() on the audio thread only. Both
// are lock-free and allocate nothing; a value posted while takeAll() runs is taken by this call
// or the next one, never lost.

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

namespace plg {

class PendingParameterValues {
 public:
  explicit PendingParameterValues(unsigned count);

  unsigned getParameterCount() const { return count_; }
  // NaN is refused by the callers; here it would read as "nothing waiting".
  void post(unsigned index, double value);

  // Calls take(index, value) for every waiting value, in index order, and empties its slot.
  template <typename Take>
  void takeAll(Take&& take) {
    if (!anyPosted_.exchange(false, std::memory_order_acquire)) {
      return;
    }
    for (unsigned i = 0; i < count_; ++i) {
      const double value = slots_[i].exchange(kEmpty, std::memory_order_acquire);
      if (!std::isnan(value)) {
        take(i, value);
      }
    }
  }

 private:
  static constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
  static_assert(std::atomic<double>::is_always_lock_free);

  unsigned count_;
  std::unique_ptr<std::atomic<double>[]> slots_;
  std::atomic<bool> anyPosted_{false};
};

}  // namespace plg
