#pragma once
// Monotonic time: seconds since system start-up, unaffected by clock changes.

namespace util {

// The current event time, in seconds.
double get_time();

// Measures intervals. Before mark() is first called, the mark is system start-up.
class Stopwatch {
 public:
  void mark();
  float getTimeSinceMark() const;

 private:
  double mark_ = 0.0;
};

}  // namespace util
