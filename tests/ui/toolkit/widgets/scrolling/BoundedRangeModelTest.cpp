/*
 * Checks that a bounded range model pulls every setter's input back into a consistent value,
 * extent, minimum and maximum, and tells change listeners only when the stored state really
 * differs. Each setter case runs once per entry of kNameSets, so both setter spellings must behave
 * alike. A case installs its start range before any listener exists, then attaches a counting
 * listener, applies one operation and compares the resulting range and notification count. A
 * second suite checks the empty initial state and that the adjusting flag is shared by both
 * spellings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "tests/ui/support/RangeState.h"
#include "ui/toolkit/widgets/scrolling/BoundedRangeModel.h"

namespace {

using test::make;
using test::Range;
using test::rangeOf;
using ui::BoundedRangeModel;

// The two names each operation answers to.
struct NameSet {
  // Appended to each generated test name to tell the spellings apart.
  char const* name;
  // Forwards value, extent, minimum, maximum and the adjusting flag, in that order, to one
  // spelling's all-at-once setter.
  void (*setAll)(BoundedRangeModel&, int, int, int, int, bool);
  void (*setAdjusting)(BoundedRangeModel&, bool);
  bool (*isAdjusting)(BoundedRangeModel const&);
};

// Both entries drive the same model and differ only in the member names they call, so a case that
// passes with one spelling and fails with the other shows the two have drifted apart.
NameSet const kNameSets[] = {
    {"setValues",
     [](BoundedRangeModel& m, int v, int e, int lo, int hi, bool a) { m.setValues(v, e, lo, hi, a); },
     [](BoundedRangeModel& m, bool a) { m.setValueAdjusting(a); },
     [](BoundedRangeModel const& m) { return m.isValueAdjusting(); }},
    {"setRangeProperties",
     [](BoundedRangeModel& m, int v, int e, int lo, int hi, bool a) {
       m.setRangeProperties(v, e, lo, hi, a);
     },
     [](BoundedRangeModel& m, bool a) { m.setValueIsAdjusting(a); },
     [](BoundedRangeModel const& m) { return m.getValueIsAdjusting(); }},
};

enum Operation { SET_VALUE, SET_EXTENT, SET_MINIMUM, SET_MAXIMUM, SET_ALL };

// One scenario: the start range must already be normal, and changes is how many notifications the
// single operation must raise, 0 when it leaves the state as it was.
struct SetterCase {
  char const* name;
  Range start;
  Operation operation;
  Range argument;  // SET_ALL takes all four; the others take `value` alone.
  Range expected;
  int changes;
};

// More clamping traced: a maximum of 0 under a minimum of 20 is raised to 20, squeezing extent to
// 0 and value to 20; an extent of 500 is cut to the range's 100, and the value falls to 0 so value
// plus extent stays within it; crossed bounds 20 and 10 given together end as 20..20.
SetterCase const kSetterCases[] = {
    // The value must leave room for the extent: 95 + 10 would pass 100.
    {"ValueLeavesRoomForTheExtent", {0, 10, 0, 100}, SET_VALUE, {95, 0, 0, 0}, {90, 10, 0, 100}, 1},
    {"ValueAboveTheRange", {0, 10, 0, 100}, SET_VALUE, {120, 0, 0, 0}, {90, 10, 0, 100}, 1},
    {"ValueBelowTheRange", {50, 10, 0, 100}, SET_VALUE, {-7, 0, 0, 0}, {0, 10, 0, 100}, 1},
    {"SameValueChangesNothing", {20, 10, 0, 100}, SET_VALUE, {20, 0, 0, 0}, {20, 10, 0, 100}, 0},
    // A maximum of 5 leaves room for an extent of 5 only, and the value must come down to 0.
    {"MaximumBelowValueAndExtent", {90, 10, 0, 100}, SET_MAXIMUM, {5, 0, 0, 0}, {0, 5, 0, 5}, 1},
    {"MaximumBelowMinimumStopsAtIt", {30, 10, 20, 100}, SET_MAXIMUM, {0, 0, 0, 0}, {20, 0, 20, 20}, 1},
    {"MinimumAboveValue", {20, 10, 0, 100}, SET_MINIMUM, {50, 0, 0, 0}, {50, 10, 50, 100}, 1},
    {"MinimumAboveMaximumRaisesIt", {20, 10, 0, 100}, SET_MINIMUM, {150, 0, 0, 0}, {150, 0, 150, 150}, 1},
    {"NegativeExtentIsZero", {20, 10, 0, 100}, SET_EXTENT, {-5, 0, 0, 0}, {20, 0, 0, 100}, 1},
    {"ExtentLargerThanTheRange", {20, 10, 0, 100}, SET_EXTENT, {500, 0, 0, 0}, {0, 100, 0, 100}, 1},
    {"AllAtOnceWithCrossedBounds", {0, 0, 0, 0}, SET_ALL, {5, 10, 20, 10}, {20, 0, 20, 20}, 1},
    {"AllAtOnceUnchanged", {5, 10, 0, 50}, SET_ALL, {5, 10, 0, 50}, {5, 10, 0, 50}, 0},
    // The span of the whole int range does not fit an int; it must not wrap around.
    {"WholeIntRange",
     {0, 0, 0, 0},
     SET_ALL,
     {0, INT_MAX, INT_MIN, INT_MAX},
     {0, INT_MAX, INT_MIN, INT_MAX},
     1},
    {"ValueNearTheTopOfAHugeRange",
     {0, 10, INT_MIN, INT_MAX},
     SET_VALUE,
     {INT_MAX, 0, 0, 0},
     {INT_MAX - 10, 10, INT_MIN, INT_MAX},
     1},
};

class BoundedRangeModelSetterTest : public testing::TestWithParam<std::tuple<SetterCase, NameSet>> {};

TEST_P(BoundedRangeModelSetterTest, NormalisesAndTellsListenersOnlyOfChanges) {
  auto const& [c, names] = GetParam();
  util::Ref<BoundedRangeModel> model = make<BoundedRangeModel>();
  // Set before the listener is attached so setup notifications are not counted; the assert stops
  // the case early if the start range is not stable under normalisation.
  names.setAll(*model, c.start.value, c.start.extent, c.start.minimum, c.start.maximum, false);
  ASSERT_EQ(rangeOf(*model), c.start);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  // The single-field setters read only argument.value.
  switch (c.operation) {
    case SET_VALUE:
      model->setValue(c.argument.value);
      break;
    case SET_EXTENT:
      model->setExtent(c.argument.value);
      break;
    case SET_MINIMUM:
      model->setMinimum(c.argument.value);
      break;
    case SET_MAXIMUM:
      model->setMaximum(c.argument.value);
      break;
    case SET_ALL:
      names.setAll(*model, c.argument.value, c.argument.extent, c.argument.minimum, c.argument.maximum,
                   false);
      break;
  }
  EXPECT_EQ(rangeOf(*model), c.expected);
  EXPECT_EQ(listener.count, c.changes);
  // lastSource means something only once a notification has arrived.
  if (c.changes > 0) {
    EXPECT_EQ(listener.lastSource, model.get());
  }
}

// Names such as ValueAboveTheRange_setRangeProperties join the case name with the spelling.
INSTANTIATE_TEST_SUITE_P(Cases, BoundedRangeModelSetterTest,
                         testing::Combine(testing::ValuesIn(kSetterCases), testing::ValuesIn(kNameSets)),
                         [](testing::TestParamInfo<std::tuple<SetterCase, NameSet>> const& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class BoundedRangeModelNamesTest : public testing::TestWithParam<NameSet> {};

TEST_P(BoundedRangeModelNamesTest, StartsEmptyAndStoresTheAdjustingFlag) {
  NameSet const& names = GetParam();
  util::Ref<BoundedRangeModel> model = make<BoundedRangeModel>();
  EXPECT_EQ(rangeOf(*model), (Range{0, 0, 0, 0}));
  EXPECT_FALSE(names.isAdjusting(*model));
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  names.setAdjusting(*model, true);
  EXPECT_TRUE(model->isValueAdjusting());
  EXPECT_TRUE(model->getValueIsAdjusting());
  // Setting the flag to the value it already holds raises no second notification, so the count
  // stays 1.
  names.setAdjusting(*model, true);
  EXPECT_EQ(listener.count, 1);
  // Passing false here clears the flag, and the range change made in the same call adds just one
  // notification, taking the count to 2.
  names.setAll(*model, 3, 1, 0, 10, false);
  EXPECT_FALSE(names.isAdjusting(*model));
  EXPECT_EQ(listener.count, 2);
}

INSTANTIATE_TEST_SUITE_P(Names, BoundedRangeModelNamesTest, testing::ValuesIn(kNameSets),
                         [](testing::TestParamInfo<NameSet> const& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
