#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/RealtimeGuard.h"
#include "tween/Group.h"
#include "tween/Sequence.h"
#include "tween/Single.h"

namespace {

// Collects the values a tween hands to its setter.
struct Target {
  std::vector<float> values;
  float last() const { return values.empty() ? -999.0f : values.back(); }
  static void set(void* self, float value) { static_cast<Target*>(self)->values.push_back(value); }
};

tween::Single linear(Target& target, float from, float to, float duration) {
  return tween::Single(&Target::set, &target, tween::get_easing_function(ui::EASING_LINEAR), from, to,
                       duration);
}

TEST(Single, FollowsTheCurveAndReturnsTimeLeftOver) {
  Target target;
  auto single = linear(target, 10.0f, 20.0f, 2.0f);
  EXPECT_FLOAT_EQ(single.update(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(target.last(), 12.5f);
  EXPECT_FALSE(single.isFinished());
  EXPECT_FLOAT_EQ(single.update(2.0f), 0.5f);
  EXPECT_FLOAT_EQ(target.last(), 20.0f);
  EXPECT_TRUE(single.isFinished());
  EXPECT_FLOAT_EQ(single.update(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(target.last(), 20.0f);
}

TEST(Single, ZeroStepAndZeroDurationSetTheStartValue) {
  Target target;
  auto fresh = linear(target, 3.0f, 7.0f, 1.0f);
  EXPECT_FLOAT_EQ(fresh.update(0.0f), 0.0f);
  EXPECT_EQ(target.values, std::vector<float>{3.0f});
  EXPECT_FALSE(fresh.isFinished());

  target.values.clear();
  auto instant = linear(target, 3.0f, 7.0f, 0.0f);
  EXPECT_FLOAT_EQ(instant.update(0.25f), 0.25f);
  EXPECT_EQ(target.values, std::vector<float>{3.0f});
  EXPECT_TRUE(instant.isFinished());
}

TEST(Single, NegativeStepsKeepElapsedAtZero) {
  Target target;
  auto single = linear(target, 0.0f, 1.0f, 1.0f);
  single.update(-0.5f);
  EXPECT_FLOAT_EQ(target.last(), 0.0f);
  single.update(0.25f);
  EXPECT_FLOAT_EQ(target.last(), 0.25f);
}

TEST(Single, WithoutCurveTheValueStaysAtTheStart) {
  Target none;
  tween::Single flat(&Target::set, &none, tween::get_easing_function(ui::EASING_NONE), 5.0f, 9.0f, 1.0f);
  Target missing;
  tween::Single noCurve(&Target::set, &missing, tween::get_easing_function(ui::EASING__count), 5.0f, 9.0f,
                        1.0f);
  for (float dt : {0.3f, 0.3f, 0.6f}) {
    flat.update(dt);
    noCurve.update(dt);
  }
  EXPECT_EQ(none.values, std::vector<float>(3, 5.0f));
  EXPECT_EQ(missing.values, std::vector<float>(3, 5.0f));
  tween::Single noSetter(nullptr, nullptr, nullptr, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(noSetter.update(1.5f), 0.5f);
}

TEST(Single, CloneKeepsElapsedTime) {
  Target target;
  auto single = linear(target, 0.0f, 1.0f, 1.0f);
  single.update(0.5f);
  std::unique_ptr<tween::Single> copy(single.clone());
  copy->update(0.25f);
  EXPECT_FLOAT_EQ(target.last(), 0.75f);
  EXPECT_FALSE(copy->isFinished());
}

TEST(Sequence, PassesLeftOverTimeToTheNextChild) {
  Target first;
  Target second;
  tween::Sequence sequence;
  sequence.add(linear(first, 0.0f, 1.0f, 1.0f));
  sequence.add(linear(second, 0.0f, 10.0f, 1.0f));
  EXPECT_FLOAT_EQ(sequence.update(1.5f), 0.0f);
  EXPECT_FLOAT_EQ(first.last(), 1.0f);
  EXPECT_FLOAT_EQ(second.last(), 5.0f);
  EXPECT_FALSE(sequence.isFinished());
  EXPECT_NEAR(sequence.update(0.6f), 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(second.last(), 10.0f);
  EXPECT_TRUE(sequence.isFinished());
  EXPECT_EQ(first.values.size(), 1u);
}

TEST(Sequence, NonPositiveStepsTouchNothing) {
  Target target;
  tween::Sequence sequence;
  sequence.add(linear(target, 0.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(sequence.update(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(sequence.update(-1.0f), -1.0f);
  EXPECT_TRUE(target.values.empty());
  tween::Sequence empty;
  EXPECT_FLOAT_EQ(empty.update(0.5f), 0.5f);
  EXPECT_TRUE(empty.isFinished());
}

TEST(Group, UpdatesEveryChildWithTheWholeStep) {
  Target shortOne;
  Target longOne;
  tween::Group group;
  group.add(linear(shortOne, 0.0f, 1.0f, 0.5f));
  group.add(linear(longOne, 0.0f, 1.0f, 2.0f));
  EXPECT_FLOAT_EQ(group.update(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(shortOne.last(), 1.0f);
  EXPECT_FLOAT_EQ(longOne.last(), 0.5f);
  EXPECT_FALSE(group.isFinished());
  EXPECT_FLOAT_EQ(group.update(1.5f), 0.5f);
  EXPECT_TRUE(group.isFinished());
  tween::Group empty;
  EXPECT_FLOAT_EQ(empty.update(0.25f), 0.25f);
  EXPECT_TRUE(empty.isFinished());
}

TEST(Composite, AddAndCloneCopyTheChildren) {
  Target target;
  auto single = linear(target, 0.0f, 1.0f, 1.0f);
  tween::Group group;
  group.add(single);
  single.update(1.0f);
  EXPECT_FALSE(group.isFinished());

  tween::Sequence sequence;
  sequence.add(group);
  std::unique_ptr<tween::Sequence> copy(sequence.clone());
  copy->update(1.0f);
  EXPECT_TRUE(copy->isFinished());
  EXPECT_FALSE(sequence.isFinished());
}

TEST(Tweens, UpdatesNeitherAllocateNorLock) {
  Target target;
  tween::Group colour;
  for (int channel = 0; channel < 4; ++channel) {
    colour.add(linear(target, 0.0f, 1.0f, 0.3f));
  }
  tween::Sequence chain;
  chain.add(colour);
  chain.add(colour);
  target.values.reserve(1000);
  test::resetRealtimeViolations();
  {
    test::RealtimeScope scope;
    while (!chain.isFinished()) {
      chain.update(0.02f);
    }
  }
  EXPECT_EQ(test::realtimeViolations().allocations, 0);
  EXPECT_EQ(test::realtimeViolations().locks, 0);
}

}  // namespace
