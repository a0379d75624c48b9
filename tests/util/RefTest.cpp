#include <gtest/gtest.h>

#include <utility>

#include "util/Ref.h"
#include "util/RefCount.h"

namespace {

// Counts live instances, so tests see exactly when one is deleted.
struct Counted : util::RefCount {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
  int value = 7;
};

struct Derived : Counted {};

class RefTest : public ::testing::Test {
 protected:
  void SetUp() override { Counted::alive = 0; }
  void TearDown() override { EXPECT_EQ(Counted::alive, 0); }
};

TEST_F(RefTest, AdoptTakesOverTheCreatorsReference) {
  {
    auto held = util::Ref<Counted>::adopt(new Counted);
    EXPECT_EQ(held->getRefCount(), 1);
    EXPECT_EQ(Counted::alive, 1);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, ConstructionFromARawPointerRetains) {
  auto* object = new Counted;
  {
    util::Ref<Counted> held(object);
    EXPECT_EQ(object->getRefCount(), 2);
    util::release(object);
    EXPECT_EQ(object->getRefCount(), 1);
    EXPECT_EQ(held.get(), object);
    EXPECT_EQ((*held).value, 7);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, CopiesRetainAndEachReleasesOnce) {
  auto a = util::Ref<Counted>::adopt(new Counted);
  util::Ref<Counted> b(a);
  EXPECT_EQ(a->getRefCount(), 2);
  util::Ref<Counted> c;
  c = b;
  EXPECT_EQ(a->getRefCount(), 3);
  EXPECT_TRUE(a == c);
  a = nullptr;
  b = nullptr;
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(c->getRefCount(), 1);
}

TEST_F(RefTest, SelfAssignmentChangesNothing) {
  auto a = util::Ref<Counted>::adopt(new Counted);
  util::Ref<Counted> same(a);
  auto& alias = a;
  a = alias;
  EXPECT_EQ(a->getRefCount(), 2);
  a = std::move(alias);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(a->getRefCount(), 2);
  a = same;
  EXPECT_EQ(a->getRefCount(), 2);
}

TEST_F(RefTest, MovesLeaveTheCountAlone) {
  auto a = util::Ref<Counted>::adopt(new Counted);
  Counted* object = a.get();
  util::Ref<Counted> b(std::move(a));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b.get(), object);
  EXPECT_EQ(object->getRefCount(), 1);

  auto other = util::Ref<Counted>::adopt(new Counted);
  other = std::move(b);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(other.get(), object);
  EXPECT_EQ(object->getRefCount(), 1);
  EXPECT_EQ(Counted::alive, 1);
}

TEST_F(RefTest, ResetSwapsTheHeldObject) {
  auto* first = new Counted;
  auto* second = new Counted;
  util::Ref<Counted> held(first);
  held.reset(second);
  EXPECT_EQ(first->getRefCount(), 1);
  EXPECT_EQ(second->getRefCount(), 2);
  held.reset(second);
  EXPECT_EQ(second->getRefCount(), 2);
  util::release(first);
  util::release(second);
  EXPECT_EQ(Counted::alive, 1);
  held.reset();
  EXPECT_FALSE(held);
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, ResetToAnObjectOnlyTheOldOneKeepsAlive) {
  // The parent holds the last reference to its child; moving the holder from parent to
  // child must not delete the child on the way.
  struct Parent : Counted {
    util::Ref<Counted> child;
  };
  auto held = util::Ref<Counted>::adopt(new Parent);
  auto* child = new Counted;
  static_cast<Parent*>(held.get())->child = util::Ref<Counted>::adopt(child);
  held.reset(child);
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(child->getRefCount(), 1);
}

TEST_F(RefTest, DetachHandsTheReferenceToTheCaller) {
  auto held = util::Ref<Counted>::adopt(new Counted);
  Counted* object = held.detach();
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(object->getRefCount(), 1);
  EXPECT_EQ(Counted::alive, 1);
  util::release(object);
}

TEST_F(RefTest, DerivedConvertsToBase) {
  auto derived = util::Ref<Derived>::adopt(new Derived);
  util::Ref<Counted> copied(derived);
  EXPECT_EQ(derived->getRefCount(), 2);
  EXPECT_TRUE(copied == derived);
  util::Ref<Counted> moved(std::move(derived));
  EXPECT_EQ(derived, nullptr);
  EXPECT_EQ(moved->getRefCount(), 2);
}

TEST_F(RefTest, NullHolders) {
  util::Ref<Counted> empty;
  util::Ref<Counted> fromNull(nullptr);
  util::Ref<Counted> fromRaw(static_cast<Counted*>(nullptr));
  for (const auto* ref : {&empty, &fromNull, &fromRaw}) {
    EXPECT_EQ(*ref, nullptr);
    EXPECT_FALSE(*ref);
    EXPECT_EQ(ref->get(), nullptr);
  }
  util::Ref<Counted> copy(empty);
  copy = fromNull;
  copy.reset();
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
