#include "tests/support/RealtimeGuard.h"
#include <gtest/gtest.h>
#include <mutex>
#include <vector>
TEST(RealtimeGuard, CountsAllocationsAndLocksOnlyInsideScope) {
  test::resetRealtimeViolations();
  std::mutex m;
  { std::vector<int> v(10); std::lock_guard g(m); }
  EXPECT_EQ(test::realtimeViolations().allocations, 0);
  {
    test::RealtimeScope scope;
    std::vector<int> v(10);
    std::lock_guard g(m);
  }
  EXPECT_EQ(test::realtimeViolations().allocations, 1);
  if (test::canCountLocks()) {
    EXPECT_EQ(test::realtimeViolations().locks, 1);
  }
}
