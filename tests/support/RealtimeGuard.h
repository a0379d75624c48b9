#pragma once
// Proves that code meant for the audio thread neither allocates nor takes a lock.
//
// While a RealtimeScope is alive on a thread, every malloc/operator new and every
// pthread_mutex_lock made on that thread is counted. The counting covers code in
// plug-in bundles loaded with dlopen, since the hooks sit at the process level.
// Lock counting is not available under ThreadSanitizer, which owns the mutex calls.

#include <cstdint>

namespace test {

class RealtimeScope {
public:
  RealtimeScope();
  ~RealtimeScope();
  RealtimeScope(const RealtimeScope&) = delete;
  RealtimeScope& operator=(const RealtimeScope&) = delete;
};

struct RealtimeViolations {
  std::int64_t allocations = 0;
  std::int64_t locks = 0;
};

// Counts since the last reset, from all threads.
RealtimeViolations realtimeViolations();
void resetRealtimeViolations();

// Whether lock counting works in this build.
bool canCountLocks();

}  // namespace test
