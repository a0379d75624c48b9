#include "plg/PendingParameterValues.h"

namespace plg {

PendingParameterValues::PendingParameterValues(unsigned count)
    : count_(count), slots_(new std::atomic<double>[count]) {
  for (unsigned i = 0; i < count; ++i) {
    slots_[i].store(kEmpty, std::memory_order_relaxed);
  }
}

void PendingParameterValues::post(unsigned index, double value) {
  if (index >= count_) {
    return;
  }
  slots_[index].store(value, std::memory_order_release);
  // After the value: a reader that sees the flag sees the value too.
  anyPosted_.store(true, std::memory_order_release);
}

}  // namespace plg
