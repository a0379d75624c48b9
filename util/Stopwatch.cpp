#include "util/Stopwatch.h"

namespace util {

void Stopwatch::mark() {
  mark_ = get_time();
}

float Stopwatch::getTimeSinceMark() const {
  return static_cast<float>(get_time() - mark_);
}

}  // namespace util
