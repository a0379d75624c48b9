/*
 * Drives a Dial inside a root container with a synthetic pointer, and checks which per-tick icon
 * it shows, how drags become ticks, when it fires its action and how it follows its model. The
 * DialTest fixture builds a four-tick dial with normal and pressed icons and an action recorder;
 * shown() asks DialUi for the icon that would be painted. A press marks the model pressed, and a
 * drag moves only the pressed tick, by the angle turned since the press point. A release selects
 * the pressed tick and fires one action with the dial as its source. Separate suites check
 * point-to-angle measurement and the refusal of tick indices past the count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/SyntheticPointer.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/buttons/DialUi.h"

namespace {

using test::make;
using ui::Dial;
using ui::Point;

// A picture of a fixed size that notes where it was painted.
class BoxIcon : public ui::Icon {
 public:
  BoxIcon(int width, int height) : width_(width), height_(height) {}
  int getHeight() const override { return height_; }
  int getWidth() const override { return width_; }
  // Records each paint position, so a test can tell which icon was painted and where.
  void paint(ui::Graphics&, int x, int y) override { paints.push_back(Point(x, y)); }
  std::vector<Point> paints;

 private:
  int width_;
  int height_;
};

// Keeps action commands (with "<null>" for a null command) and the sources of action and change
// events, in the order they arrive.
class ActionRecorder : public ui::ActionListener, public ui::ChangeListener {
 public:
  void actionPerformed(ui::ActionEvent& event) override {
    commands.push_back(event.getActionCommand() != nullptr ? event.getActionCommand() : "<null>");
    sources.push_back(event.getSource());
  }
  void stateChanged(ui::ChangeEvent& event) override { changeSources.push_back(event.getSource()); }
  std::vector<std::string> commands;
  std::vector<ui::Object*> sources;
  std::vector<ui::Object*> changeSources;
};

// A 100 x 100 dial at (10, 10) of a root, with ticks at 225, 180, 135 and 90 degrees, a
// normal and a pressed icon per tick, and tick 0 selected.
class DialTest : public testing::Test {
 protected:
  // Clearing the layout keeps the bounds set here. The tick count comes before the angles and
  // icons because indices past the count are refused.
  void SetUp() override {
    root->setLayout(nullptr);
    root->setBounds(0, 0, 200, 200);
    dial->setBounds(10, 10, 100, 100);
    root->add(dial.get());
    float const angles[] = {225, 180, 135, 90};
    dial->setTickCount(4);
    for (unsigned int i = 0; i < 4; ++i) {
      dial->setTickAngle(i, angles[i]);
      normal.push_back(make<BoxIcon>(40, 30));
      pressed.push_back(make<BoxIcon>(40, 30));
      dial->setIcon(i, normal[i].get());
      dial->setPressedIcon(i, pressed[i].get());
    }
    dial->setActionCommand("volume");
    dial->addActionListener(&recorder);
  }

  // A point of the dial, in the root's coordinates.
  static Point at(int x, int y) { return Point(10 + x, 10 + y); }

  ui::Icon* shown() const { return ui::DialUi::getIconToShow(*dial); }

  util::Ref<ui::Container> root = make<ui::Container>();
  util::Ref<Dial> dial = make<Dial>();
  std::vector<util::Ref<BoxIcon>> normal;
  std::vector<util::Ref<BoxIcon>> pressed;
  ActionRecorder recorder;
  // The pointer works on the root, so every point is in root coordinates; at() shifts dial points
  // by the dial's (10, 10) origin.
  test::SyntheticPointer pointer{*root};
};

struct AngleCase {
  char const* name;
  Point point;
  float expected;
};

class PointAngleTest : public testing::TestWithParam<AngleCase> {};

// For a 100 x 80 dial the centre is (50, 40) and y grows downward. So (50, 0), straight above,
// reads 90; (50, 80), below, reads 270; and (10, 0), 40 left and 40 up, reads 135.
TEST_P(PointAngleTest, MeasuresCounterClockwiseFromThreeOClock) {
  util::Ref<Dial> dial = make<Dial>();
  dial->setSize(100, 80);
  EXPECT_NEAR(dial->getPointAngle(GetParam().point), GetParam().expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointAngleTest,
    testing::Values(AngleCase{"Left", Point(0, 40), 180}, AngleCase{"Above", Point(50, 0), 90},
                    AngleCase{"Below", Point(50, 80), 270},
                    // atan2(+0, negative) is +180 degrees, so straight right is 360, not 0.
                    AngleCase{"Right", Point(100, 40), 360},
                    AngleCase{"UpperLeftDiagonal", Point(10, 0), 135},
                    AngleCase{"LowerRightDiagonal", Point(90, 80), 315}),
    [](testing::TestParamInfo<AngleCase> const& info) { return std::string(info.param.name); });

TEST_F(DialTest, DragFromTheLeftEdgeToTheTopTurnsByMinusNinetyDegrees) {
  // The left edge at mid-height is 180 degrees from the dial's centre.
  EXPECT_TRUE(pointer.press(at(0, 50)));
  EXPECT_TRUE(dial->getModel()->isPressed());
  EXPECT_EQ(shown(), pressed[0].get());
  // From 180 to 90 degrees: d = -90, so the target is 225 - 90 = 135, tick 2.
  EXPECT_TRUE(pointer.drag(at(50, 0)));
  // While dragging, only the pressed tick and the shown pressed icon move; the selection and the
  // action both wait for the release.
  EXPECT_EQ(dial->getModel()->getPressedTick(), 2u);
  EXPECT_EQ(dial->getSelectedTick(), 0u);
  EXPECT_EQ(shown(), pressed[2].get());
  EXPECT_TRUE(recorder.commands.empty());
  EXPECT_TRUE(pointer.release(at(50, 0)));
  EXPECT_FALSE(dial->getModel()->isPressed());
  EXPECT_EQ(dial->getSelectedTick(), 2u);
  EXPECT_EQ(shown(), normal[2].get());
  EXPECT_EQ(recorder.commands, (std::vector<std::string>{"volume"}));
  EXPECT_EQ(recorder.sources, (std::vector<ui::Object*>{dial.get()}));
}

TEST_F(DialTest, TurnsAcrossThreeOClockTakeTheShortWayRound) {
  // From just below straight right (about 358.8 degrees) to just above it (about 1.2): a turn
  // of +2.3 degrees, not -357.7, so the target stays near 225 and tick 0 stays; unwrapped it
  // would land below 90, on tick 3.
  pointer.press(at(99, 51));
  pointer.drag(at(99, 49));
  EXPECT_EQ(dial->getModel()->getPressedTick(), 0u);
  pointer.release(at(99, 49));
  EXPECT_EQ(dial->getSelectedTick(), 0u);
}

// A release with no movement leaves the pressed tick on the selected tick 1, and it still fires
// one action.
TEST_F(DialTest, PressAndReleaseInPlaceReselectsAndStillFires) {
  dial->setSelectedTick(1);
  pointer.press(at(20, 20));
  pointer.release(at(20, 20));
  EXPECT_EQ(dial->getSelectedTick(), 1u);
  EXPECT_EQ(recorder.commands.size(), 1u);
}

// Disabling the dial disables its model. Selection still works while disabled, and tick 2's
// disabled icon takes precedence over its normal icon.
TEST_F(DialTest, DisabledDialShowsItsDisabledIconAndKeepsItsTick) {
  util::Ref<BoxIcon> disabled = make<BoxIcon>(40, 30);
  dial->setDisabledIcon(2, disabled.get());
  dial->setEnabled(false);
  EXPECT_FALSE(dial->isEnabled());
  EXPECT_FALSE(dial->getModel()->isEnabled());
  dial->setSelectedTick(2);
  EXPECT_EQ(shown(), disabled.get());
}

// While rollover is off, hovering leaves the model's rollover flag clear. After leaving and
// re-entering with rollover on, the flag is set and the rollover icon shows. Turning rollover off
// clears the flag at once and brings back the normal icon.
TEST_F(DialTest, RolloverIconOnlyWhileRolloverIsEnabled) {
  util::Ref<BoxIcon> rollover = make<BoxIcon>(40, 30);
  dial->setRolloverIcon(0, rollover.get());
  pointer.move(at(50, 50));
  EXPECT_FALSE(dial->getModel()->isRollover());
  pointer.move(at(150, 150));
  dial->setRolloverEnabled(true);
  pointer.move(at(50, 50));
  EXPECT_TRUE(dial->getModel()->isRollover());
  EXPECT_EQ(shown(), rollover.get());
  dial->setRolloverEnabled(false);
  EXPECT_FALSE(dial->getModel()->isRollover());
  EXPECT_EQ(shown(), normal[0].get());
}

// The model's count change reaches the dial's listener with the dial as its source, and the icon
// slots follow the count. The new tick 5 takes an icon while tick 3 keeps its own. A refcount of 2
// means the test and the dial each hold the icon; shrinking to 2 ticks drops the dial's references
// to icons of removed ticks.
TEST_F(DialTest, FollowsItsModelsTickCountAndPassesChangesOn) {
  dial->addChangeListener(&recorder);
  dial->getModel()->setTickCount(6);
  EXPECT_EQ(recorder.changeSources, (std::vector<ui::Object*>{dial.get()}));
  util::Ref<BoxIcon> icon = make<BoxIcon>(5, 5);
  dial->setIcon(5, icon.get());
  EXPECT_EQ(dial->getIcon(5), icon.get());
  EXPECT_EQ(dial->getIcon(3), normal[3].get());
  EXPECT_EQ(icon->getRefCount(), 2);
  dial->setTickCount(2);
  EXPECT_EQ(icon->getRefCount(), 1);
  EXPECT_EQ(normal[3]->getRefCount(), 1);
}

// Switching models sends one change. A null model leaves the dial with no ticks, no command and
// enabled. Between that switch and the tick change on the former model, exactly one more
// notification arrives.
TEST_F(DialTest, ANewModelReplacesTheOldOneAsSource) {
  util::Ref<ui::DialModel> other = make<ui::DialModel>();
  other->setTickCount(3);
  dial->addChangeListener(&recorder);
  dial->setModel(other.get());
  EXPECT_EQ(recorder.changeSources.size(), 1u);
  // The new model's ticks take icons at once.
  util::Ref<BoxIcon> icon = make<BoxIcon>(5, 5);
  dial->setIcon(2, icon.get());
  EXPECT_EQ(dial->getIcon(2), icon.get());
  dial->setModel(nullptr);
  EXPECT_EQ(dial->getTickCount(), 0u);
  EXPECT_EQ(dial->getActionCommand(), nullptr);
  EXPECT_TRUE(dial->isEnabled());
  other->setTickCount(5);
  EXPECT_EQ(recorder.changeSources.size(), 2u);
}

// Preferred, minimum and maximum sizes all equal the shown icon's 40 x 30. Painting draws only the
// selected tick's normal icon, at (0, 0) in the dial's own coordinates. A dial without icons
// prefers 0 x 0.
TEST_F(DialTest, SizedAndPaintedByTheIconToShow) {
  EXPECT_EQ(dial->getPreferredSize(), ui::Dimension(40, 30));
  EXPECT_EQ(dial->getMinimumSize(), ui::Dimension(40, 30));
  EXPECT_EQ(dial->getMaximumSize(), ui::Dimension(40, 30));
  dial->setSelectedTick(1);
  ui::DeferredGraphics g;
  dial->paint(g);
  EXPECT_EQ(normal[1]->paints, (std::vector<Point>{Point(0, 0)}));
  EXPECT_TRUE(normal[0]->paints.empty());
  util::Ref<Dial> bare = make<Dial>();
  EXPECT_EQ(bare->getPreferredSize(), ui::Dimension(0, 0));
}

struct IconRefusalCase {
  char const* name;
  std::function<void(Dial&, ui::Icon*)> call;
  char const* operation;
};

class DialIconRefusalTest : public DialTest, public testing::WithParamInterface<IconRefusalCase> {};

// Index 4 is one past the fixture's four ticks. Each refusal logs one warning with this exact
// text. The icon's refcount staying at 1 shows the dial took no reference, and the selection stays
// 0. The SetSelectedTick and GetTickAngle cases are refused by the model, so they log under
// DialModel names.
TEST_P(DialIconRefusalTest, TicksPastTheCountAreRefusedWithAWarning) {
  util::Ref<BoxIcon> icon = make<BoxIcon>(1, 1);
  test::LogCapture log;
  GetParam().call(*dial, icon.get());
  EXPECT_EQ(log.count(std::string(GetParam().operation) + ": index 4 is out of range"), 1)
      << testing::PrintToString(log.lines());
  EXPECT_EQ(icon->getRefCount(), 1);
  EXPECT_EQ(dial->getSelectedTick(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DialIconRefusalTest,
    testing::Values(
        IconRefusalCase{"SetIcon", [](Dial& d, ui::Icon* i) { d.setIcon(4, i); }, "Dial::setIcon"},
        IconRefusalCase{"SetDisabledIcon", [](Dial& d, ui::Icon* i) { d.setDisabledIcon(4, i); },
                        "Dial::setDisabledIcon"},
        IconRefusalCase{"SetPressedIcon", [](Dial& d, ui::Icon* i) { d.setPressedIcon(4, i); },
                        "Dial::setPressedIcon"},
        IconRefusalCase{"SetRolloverIcon", [](Dial& d, ui::Icon* i) { d.setRolloverIcon(4, i); },
                        "Dial::setRolloverIcon"},
        IconRefusalCase{"GetIcon", [](Dial& d, ui::Icon*) { EXPECT_EQ(d.getIcon(4), nullptr); },
                        "Dial::getIcon"},
        IconRefusalCase{"GetDisabledIcon",
                        [](Dial& d, ui::Icon*) { EXPECT_EQ(d.getDisabledIcon(4), nullptr); },
                        "Dial::getDisabledIcon"},
        IconRefusalCase{"GetPressedIcon", [](Dial& d, ui::Icon*) { EXPECT_EQ(d.getPressedIcon(4), nullptr); },
                        "Dial::getPressedIcon"},
        IconRefusalCase{"GetRolloverIcon",
                        [](Dial& d, ui::Icon*) { EXPECT_EQ(d.getRolloverIcon(4), nullptr); },
                        "Dial::getRolloverIcon"},
        IconRefusalCase{"SetSelectedTick", [](Dial& d, ui::Icon*) { d.setSelectedTick(4); },
                        "DialModel::setSelectedTick"},
        IconRefusalCase{"GetTickAngle", [](Dial& d, ui::Icon*) { EXPECT_EQ(d.getTickAngle(4), 0.0f); },
                        "DialModel::getTickAngle"}),
    [](testing::TestParamInfo<IconRefusalCase> const& info) { return std::string(info.param.name); });

}  // namespace
