/*
 * Checks DialModel's tick list, its selection and pressed tick, its enabled, pressed and rollover
 * flags, its action command and its change notifications, using only public setters and getters.
 * Two helpers build a model from a list of angles and read the angles back, so each test can
 * compare whole angle lists. Parameterized suites cover the nearest-tick lookup and the refusal of
 * out-of-range indices. A refused call must log one warning naming the operation, notify no
 * listener, and leave the angles, selection and pressed tick as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "ui/toolkit/widgets/buttons/DialModel.h"

namespace {

using test::make;
using ui::DialModel;

// The count is set before the angles because setTickAngle refuses indices at or past the current
// count, as the refusal suite shows for index 2 on a two-tick model.
util::Ref<DialModel> modelWithTicks(std::vector<float> const& angles) {
  util::Ref<DialModel> model = make<DialModel>();
  model->setTickCount(static_cast<unsigned int>(angles.size()));
  for (unsigned int i = 0; i < angles.size(); ++i) {
    model->setTickAngle(i, angles[i]);
  }
  return model;
}

// Reads the angles in index order up to getTickCount, so a grown or shrunk list shows in full,
// padding included.
std::vector<float> anglesOf(DialModel const& model) {
  std::vector<float> angles;
  for (unsigned int i = 0; i < model.getTickCount(); ++i) {
    angles.push_back(model.getTickAngle(i));
  }
  return angles;
}

TEST(DialModelTest, StartsWithoutTicksEnabledAndWithoutCommand) {
  util::Ref<DialModel> model = make<DialModel>();
  EXPECT_EQ(model->getTickCount(), 0u);
  EXPECT_EQ(model->getSelectedTick(), 0u);
  EXPECT_EQ(model->getPressedTick(), 0u);
  EXPECT_TRUE(model->isEnabled());
  EXPECT_FALSE(model->isPressed());
  EXPECT_FALSE(model->isRollover());
  EXPECT_EQ(model->getActionCommand(), nullptr);
}

// Growing from 4 to 6 ticks appends two angles of 0 and sends one change; setting the same count
// again sends none.
TEST(DialModelTest, GrowingTheTickCountKeepsAnglesAndSelection) {
  util::Ref<DialModel> model = modelWithTicks({225, 180, 135, 90});
  model->setSelectedTick(3);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  model->setTickCount(6);
  EXPECT_EQ(anglesOf(*model), (std::vector<float>{225, 180, 135, 90, 0, 0}));
  EXPECT_EQ(model->getSelectedTick(), 3u);
  EXPECT_EQ(listener.count, 1);
  model->setTickCount(6);
  EXPECT_EQ(listener.count, 1);
}

// With tick 3 selected and tick 5 pressed, shrinking to 2 ticks drops both back to 0, while the
// first two angles stay.
TEST(DialModelTest, ShrinkingPastTheSelectedTickResetsTheSelectionAndThePressedTick) {
  util::Ref<DialModel> model = modelWithTicks({10, 20, 30, 40, 50, 60});
  model->setSelectedTick(3);
  model->setPressedTick(5);
  model->setTickCount(2);
  EXPECT_EQ(anglesOf(*model), (std::vector<float>{10, 20}));
  EXPECT_EQ(model->getSelectedTick(), 0u);
  EXPECT_EQ(model->getPressedTick(), 0u);
}

TEST(DialModelTest, SelectingMovesThePressedTickAndWorksWhileDisabled) {
  util::Ref<DialModel> model = modelWithTicks({0, 90, 180});
  model->setEnabled(false);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  model->setSelectedTick(2);
  EXPECT_EQ(model->getSelectedTick(), 2u);
  EXPECT_EQ(model->getPressedTick(), 2u);
  // The pressed tick and flag follow the user's hand, which a disabled dial does not take.
  model->setPressedTick(1);
  model->setPressed(true);
  EXPECT_EQ(model->getPressedTick(), 2u);
  EXPECT_FALSE(model->isPressed());
  model->setRollover(true);
  EXPECT_TRUE(model->isRollover());
  // The two changes are the selection and the rollover flag; the refused pressed tick and pressed
  // flag add none.
  EXPECT_EQ(listener.count, 2);
}

// The three expected changes come from "turn", "" and nullptr; setting "turn" again while it is
// already "turn" sends none. Overwriting the source string after the first set shows the model
// keeps its own copy.
TEST(DialModelTest, ActionCommandIsCopiedAndNullDiffersFromEmpty) {
  util::Ref<DialModel> model = make<DialModel>();
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  std::string command = "turn";
  model->setActionCommand(command.c_str());
  command = "gone";
  EXPECT_STREQ(model->getActionCommand(), "turn");
  model->setActionCommand("turn");
  model->setActionCommand("");
  EXPECT_STREQ(model->getActionCommand(), "");
  model->setActionCommand(nullptr);
  EXPECT_EQ(model->getActionCommand(), nullptr);
  EXPECT_EQ(listener.count, 3);
}

// One nearest-tick lookup: the tick angles, the queried angle and the expected index; name becomes
// the test's name.
struct ClosestCase {
  char const* name;
  std::vector<float> angles;
  float angle;
  unsigned int expected;
};

class ClosestTickTest : public testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestTickTest, FindsTheNearestAngle) {
  util::Ref<DialModel> model = modelWithTicks(GetParam().angles);
  EXPECT_EQ(model->getClosestTick(GetParam().angle), GetParam().expected);
}

// "Between": 200 is 20 from 180 and 25 from 225, so the answer is tick 1. "BeyondTheLastTick": -40
// is nearest 90, which is index 3. With no ticks the lookup still answers 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestTickTest,
    testing::Values(ClosestCase{"Exact", {225, 180, 135, 90}, 135, 2},
                    ClosestCase{"Between", {225, 180, 135, 90}, 200, 1},
                    // 157.5 is 22.5 from both 180 and 135: the lower index wins.
                    ClosestCase{"TieGoesToTheLowerIndex", {225, 180, 135, 90}, 157.5f, 1},
                    // No wrapping: 350 is 125 from 225 but 260 from 90.
                    ClosestCase{"AnglesDoNotWrap", {10, 225, 90}, 350, 1},
                    ClosestCase{"BeyondTheLastTick", {225, 180, 135, 90}, -40, 3},
                    ClosestCase{"OneTick", {45}, 300, 0}, ClosestCase{"NoTicks", {}, 300, 0}),
    [](testing::TestParamInfo<ClosestCase> const& info) { return std::string(info.param.name); });

struct RefusalCase {
  char const* name;
  std::function<void(DialModel&)> call;
  char const* operation;
};

class DialModelRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Selecting tick 1 first also sets the pressed tick to 1, so the final checks catch a refused call
// that still moves either one.
TEST_P(DialModelRefusalTest, OutOfRangeTicksAreRefusedWithAWarning) {
  util::Ref<DialModel> model = modelWithTicks({30, 60});
  model->setSelectedTick(1);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  test::LogCapture log;
  GetParam().call(*model);
  EXPECT_EQ(log.count(std::string(GetParam().operation) + ": index"), 1)
      << testing::PrintToString(log.lines());
  EXPECT_EQ(listener.count, 0);
  EXPECT_EQ(anglesOf(*model), (std::vector<float>{30, 60}));
  EXPECT_EQ(model->getSelectedTick(), 1u);
  EXPECT_EQ(model->getPressedTick(), 1u);
}

// 4000000000u lies far past the count, and the GetTickAngle case expects a refused read to answer
// 0.
INSTANTIATE_TEST_SUITE_P(
    Calls, DialModelRefusalTest,
    testing::Values(
        RefusalCase{"SetSelectedTick", [](DialModel& m) { m.setSelectedTick(2); },
                    "DialModel::setSelectedTick"},
        RefusalCase{"SetPressedTick", [](DialModel& m) { m.setPressedTick(7); }, "DialModel::setPressedTick"},
        RefusalCase{"SetTickAngle", [](DialModel& m) { m.setTickAngle(2, 90); }, "DialModel::setTickAngle"},
        RefusalCase{"GetTickAngle", [](DialModel& m) { EXPECT_EQ(m.getTickAngle(4000000000u), 0.0f); },
                    "DialModel::getTickAngle"}),
    [](testing::TestParamInfo<RefusalCase> const& info) { return std::string(info.param.name); });

}  // namespace
