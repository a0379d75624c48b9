#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ui/core/AutoLock.h"
#include "ui/core/Lock.h"
#include "ui/core/RecursiveLock.h"

namespace {

template <typename L>
class LockTest : public testing::Test {};

using LockTypes = testing::Types<ui::Lock, ui::RecursiveLock>;
TYPED_TEST_SUITE(LockTest, LockTypes);

// A plain counter, not an atomic: only mutual exclusion keeps increments from being lost
// (and ThreadSanitizer reports a race if it does not hold).
TYPED_TEST(LockTest, AutoLockExcludesOtherThreads) {
  TypeParam lock;
  long counter = 0;
  constexpr int kThreads = 4;
  constexpr int kIncrements = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kIncrements; ++i) {
        ui::AutoLock hold(lock);
        ++counter;
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(counter, long{kThreads} * kIncrements);
}

TYPED_TEST(LockTest, AutoLockReleasesAtTheEndOfItsScope) {
  TypeParam lock;
  { ui::AutoLock hold(lock); }
  bool taken = false;
  // Would never return if the scope had left the lock held.
  std::thread([&] {
    ui::AutoLock hold(lock);
    taken = true;
  }).join();
  EXPECT_TRUE(taken);
}

TEST(RecursiveLockTest, HolderMayLockAgain) {
  ui::RecursiveLock lock;
  int depth = 0;
  {
    ui::AutoLock outer(lock);
    ++depth;
    {
      ui::AutoLock inner(lock);
      ++depth;
    }
  }
  EXPECT_EQ(depth, 2);
  bool taken = false;
  std::thread([&] {
    ui::AutoLock hold(lock);
    taken = true;
  }).join();
  EXPECT_TRUE(taken);
}

}  // namespace
