#pragma once
// A fixed-size, zero-filled array of plain parameter values. Indexes are not checked: the
// caller keeps them below the count.
//
// Threads: a host may save or load the state on its main thread while the audio thread reads
// and writes the same values, so each value is a relaxed atomic, read and written whole (a plain
// load or store on x86-64); the list gives no ordering between values.

#include <atomic>
#include <memory>

#include "plg/ParameterList.h"

namespace plg {

class BasicParameterList : public ParameterList {
 public:
  explicit BasicParameterList(unsigned count);

  unsigned getParameterCount() const override { return count_; }
  double getParameterValueAsDouble(unsigned index) const override {
    return values_[index].load(std::memory_order_relaxed);
  }
  void setParameterValue(unsigned index, double value) override {
    values_[index].store(value, std::memory_order_relaxed);
  }
  using ParameterList::setParameterValue;

 private:
  static_assert(std::atomic<double>::is_always_lock_free);

  unsigned count_;
  std::unique_ptr<std::atomic<double>[]> values_;
};

}  // namespace plg
