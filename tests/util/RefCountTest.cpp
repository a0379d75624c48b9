#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "util/AutoRef.h"
#include "util/RefCount.h"

namespace {

// Counts live instances, so tests see exactly when one is deleted.
struct Counted : util::RefCount {
  static inline int alive = 0;
  Counted() { ++alive; }
  Counted(const Counted& other) : util::RefCount(other) { ++alive; }
  ~Counted() override { --alive; }
};

class RefCountTest : public ::testing::Test {
 protected:
  void SetUp() override { Counted::alive = 0; }
  void TearDown() override { EXPECT_EQ(Counted::alive, 0); }
};

TEST_F(RefCountTest, AutoRefSharesOwnershipWithTheCreator) {
  auto* object = new Counted;
  EXPECT_EQ(object->getRefCount(), 1);
  {
    util::AutoRef holder(object);
    EXPECT_EQ(object->getRefCount(), 2);
    util::release(object);
    EXPECT_EQ(object->getRefCount(), 1);
    EXPECT_EQ(Counted::alive, 1);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefCountTest, DecrRefNeverDeletes) {
  auto* object = new Counted;
  EXPECT_EQ(object->decrRef("test"), 0);
  EXPECT_EQ(Counted::alive, 1);
  object->incrRef("test");
  util::retain(object, "test");
  EXPECT_EQ(object->getRefCount(), 2);
  util::release(object, "test");
  util::release(object);
}

TEST_F(RefCountTest, AutoRefCopyAssignAndSetPointer) {
  auto* first = new Counted;
  auto* second = new Counted;
  util::AutoRef a(first);
  util::AutoRef b(a);
  EXPECT_EQ(first->getRefCount(), 3);
  b = b;
  EXPECT_EQ(first->getRefCount(), 3);
  b.setPointer(second);
  EXPECT_EQ(first->getRefCount(), 2);
  EXPECT_EQ(second->getRefCount(), 2);
  b.setPointer(second);
  EXPECT_EQ(second->getRefCount(), 2);
  a = b;
  EXPECT_EQ(a.getPointer(), second);
  EXPECT_EQ(first->getRefCount(), 1);
  util::release(first);
  util::release(second);
  EXPECT_EQ(Counted::alive, 1);
  b.setPointer(nullptr);
  EXPECT_EQ(second->getRefCount(), 1);
  a = util::AutoRef();
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefCountTest, SetPointerToAnObjectOnlyTheOldOneKeepsAlive) {
  // The parent holds the last reference to its child; moving the holder from parent to
  // child must not delete the child on the way.
  struct Parent : Counted {
    util::AutoRef child;
  };
  auto* parent = new Parent;
  auto* child = new Counted;
  parent->child.setPointer(child);
  util::release(child);
  util::AutoRef holder(parent);
  util::release(parent);
  holder.setPointer(child);
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(child->getRefCount(), 1);
}

TEST_F(RefCountTest, ConcurrentRetainAndReleaseDeleteExactlyOnce) {
  auto* object = new Counted;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    util::retain(object);
    threads.emplace_back([object] {
      for (int i = 0; i < 10000; ++i) {
        util::retain(object);
        util::release(object);
      }
      util::release(object);
    });
  }
  util::release(object);
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefCountTest, CopyIsANewObjectWithItsOwnCount) {
  Counted original;
  util::retain(&original);
  Counted copy(original);
  EXPECT_EQ(copy.getRefCount(), 1);
  EXPECT_EQ(original.decrRef(), 1);
}

}  // namespace
