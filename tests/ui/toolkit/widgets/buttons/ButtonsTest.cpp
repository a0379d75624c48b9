// Button models and events, pointer input through the dispatcher, icon choice, and the
// painting and sizes of push buttons and check boxes, probed exactly with a recorder whose
// text is 7 units a character and 14 high.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/WidgetProbes.h"
#include "ui/toolkit/events/AbstractAction.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/ButtonModel.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"

namespace {

using test::ActionLog;
using test::ChangeCount;
using test::GradientRecorder;
using test::make;
using test::NamedIcon;
using ui::ButtonModel;
using ui::Color;

// This takes the index as unsigned int, so table fields such as BoxCase's colour indices can be
// passed directly.
Color lookAndFeelColor(unsigned int index) {
  return ui::LookAndFeel::getLookAndFeel()->getColor(index);
}

// Each channel moved by `delta` (brighter and darker steps of 0.1), alpha kept.
void expectColor(Color const& actual, Color const& base, float delta) {
  // The same delta is added to each of red, green and blue. The 1e-5 tolerance absorbs float error
  // from the 0.1 steps, while alpha must match exactly.
  EXPECT_NEAR(actual.getRed(), base.getRed() + delta, 1e-5);
  EXPECT_NEAR(actual.getGreen(), base.getGreen() + delta, 1e-5);
  EXPECT_NEAR(actual.getBlue(), base.getBlue() + delta, 1e-5);
  EXPECT_FLOAT_EQ(actual.getAlpha(), base.getAlpha());
}

// --- Model -------------------------------------------------------------------------------

struct FlagCase {
  char const* name;
  std::function<void(ButtonModel&, bool)> set;
  std::function<bool(ButtonModel const&)> get;
};

std::vector<FlagCase> const kFlags = {
    {"armed", &ButtonModel::setArmed, &ButtonModel::isArmed},
    {"pressed", &ButtonModel::setPressed, &ButtonModel::isPressed},
    {"rollover", &ButtonModel::setRollover, &ButtonModel::isRollover},
    {"selected", &ButtonModel::setSelected, &ButtonModel::isSelected},
};

// For each flag, setting it to true stores the value and fires one change with the model as
// source. Setting it to true again fires nothing. On a disabled model, the setter is ignored, the
// flag stays false and no change fires. The count stays at 1 because the same listener hears both
// models.
TEST(ButtonModelTest, EachFlagStoresAndFiresOnlyOnChangeWhileEnabled) {
  for (FlagCase const& flag : kFlags) {
    SCOPED_TRACE(flag.name);
    auto model = make<ButtonModel>();
    ChangeCount changes;
    model->addChangeListener(&changes);
    EXPECT_FALSE(flag.get(*model));
    flag.set(*model, true);
    EXPECT_TRUE(flag.get(*model));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastSource, model.get());
    flag.set(*model, true);
    EXPECT_EQ(changes.count, 1);

    auto disabled = make<ButtonModel>();
    disabled->setEnabled(false);
    disabled->addChangeListener(&changes);
    flag.set(*disabled, true);
    EXPECT_FALSE(flag.get(*disabled));
    EXPECT_EQ(changes.count, 1);
  }
}

// With all four flags set, disabling clears armed, pressed and rollover but keeps selected, all in
// one change event. Disabling an already disabled model fires nothing.
TEST(ButtonModelTest, DisablingClearsTheTransientFlagsAndKeepsTheSelection) {
  auto model = make<ButtonModel>();
  for (FlagCase const& flag : kFlags) {
    flag.set(*model, true);
  }
  ChangeCount changes;
  model->addChangeListener(&changes);
  model->setEnabled(false);
  EXPECT_EQ(changes.count, 1);
  EXPECT_FALSE(model->isArmed());
  EXPECT_FALSE(model->isPressed());
  EXPECT_FALSE(model->isRollover());
  EXPECT_TRUE(model->isSelected());
  model->setEnabled(false);
  EXPECT_EQ(changes.count, 1);
}

// Commands are compared by text, not by pointer: a separate copy of "go" fires nothing. Three
// changes fire in all: "go", "" and null. The empty string counts as a value distinct from null.
TEST(ButtonModelTest, ActionCommandFiresWhenTheTextChanges) {
  auto model = make<ButtonModel>();
  ChangeCount changes;
  model->addChangeListener(&changes);
  EXPECT_EQ(model->getActionCommand(), nullptr);
  model->setActionCommand("go");
  std::string const copy = "go";
  model->setActionCommand(copy.c_str());
  EXPECT_EQ(changes.count, 1);
  model->setActionCommand("");
  EXPECT_STREQ(model->getActionCommand(), "");
  model->setActionCommand(nullptr);
  EXPECT_EQ(model->getActionCommand(), nullptr);
  EXPECT_EQ(changes.count, 3);
}

// --- Button events -----------------------------------------------------------------------

TEST(AbstractButtonTest, PressedAndArmedModelFiresOneActionWithTheCommand) {
  auto button = make<ui::Button>("OK");
  ActionLog actions;
  ChangeCount changes;
  button->addActionListener(&actions);
  button->addChangeListener(&changes);
  button->setActionCommand("ok");
  ButtonModel& model = *button->getModel();
  // Pressing without arming fires no action. Only setting pressed to true while the model is armed
  // fires one, and it carries the command.
  model.setPressed(true);
  EXPECT_TRUE(actions.commands.empty());
  model.setPressed(false);
  model.setArmed(true);
  model.setPressed(true);
  EXPECT_EQ(actions.commands, std::vector<std::string>{"ok"});
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{button.get()});
  // One change per model change (command, pressed, released, armed, pressed).
  EXPECT_EQ(changes.count, 5);
  EXPECT_EQ(changes.lastSource, button.get());
}

// Two buttons sharing one model both hear it. Each fires its own action with itself as source.
TEST(AbstractButtonTest, SharedModelReachesEveryButtonAndEachFiresItsOwnAction) {
  auto first = make<ui::Button>("a");
  auto second = make<ui::ToggleButton>("b");
  second->setModel(first->getModel());
  ActionLog firstActions;
  ActionLog secondActions;
  first->addActionListener(&firstActions);
  second->addActionListener(&secondActions);
  first->getModel()->setArmed(true);
  first->getModel()->setPressed(true);
  EXPECT_EQ(firstActions.sources, std::vector<ui::Object*>{first.get()});
  EXPECT_EQ(secondActions.sources, std::vector<ui::Object*>{second.get()});

  // A button that took another model no longer hears the old one.
  second->setModel(make<ButtonModel>().get());
  first->getModel()->setPressed(false);
  first->getModel()->setPressed(true);
  EXPECT_EQ(firstActions.sources.size(), 2u);
  EXPECT_EQ(secondActions.sources.size(), 1u);
}

TEST(AbstractButtonTest, SettersFireOnlyForChangedValues) {
  auto button = make<ui::Button>("OK");
  ChangeCount changes;
  button->addChangeListener(&changes);
  // None of these four calls fires, which shows the defaults: text "OK", margin 3 on every side,
  // gap 4 and centred text. Each later call changes a value and fires once, for 4 in all.
  button->setText("OK");
  button->setMargin(ui::Insets(3, 3, 3, 3));
  button->setIconTextGap(4);
  button->setHorizontalAlignment(ui::ALIGN_HORIZONTAL_CENTER);
  EXPECT_EQ(changes.count, 0);
  button->setText("Cancel");
  button->setMargin(ui::Insets(2, 6, 2, 6));
  button->setIconTextGap(8);
  button->setVerticalTextAlignment(ui::ALIGN_VERTICAL_TOP);
  EXPECT_EQ(changes.count, 4);
  // Icons change without an event.
  button->setIcon(make<NamedIcon>("icon", 4, 4).get());
  EXPECT_EQ(changes.count, 4);
}

// Enabled is read from and written to the model, both ways. With a null model, the button reports
// enabled, unselected and a null command.
TEST(AbstractButtonTest, EnabledStateLivesInTheModel) {
  auto button = make<ui::Button>("OK");
  button->setEnabled(false);
  EXPECT_FALSE(button->getModel()->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  button->getModel()->setEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  button->setModel(nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(button->isSelected());
  EXPECT_EQ(button->getActionCommand(), nullptr);
}

TEST(AbstractButtonTest, TurningRolloverOffClearsTheModelsRollover) {
  auto button = make<ui::Button>("OK");
  button->setRolloverEnabled(true);
  button->getModel()->setRollover(true);
  // Turning rollover off also clears a rollover flag already set in the model.
  button->setRolloverEnabled(false);
  EXPECT_FALSE(button->getModel()->isRollover());
}

// --- Pointer input -----------------------------------------------------------------------

// The button sits at (10, 10, 50, 20) in a 200 x 100 root: its right edge is root x 60.
enum ButtonKind { PUSH, TOGGLE, CHECK };

// One pointer event in root coordinates, with the armed state expected right after it.
struct Step {
  unsigned int id;
  int x;
  int y;
  // The model's armed flag after the step.
  bool armed;
};

struct InputCase {
  char const* name;
  ButtonKind kind;
  bool enabled;
  std::vector<Step> steps;
  int actions;
  bool selected;
};

// Short names keep the step tables readable: P for press, R for release, D for drag.
constexpr unsigned int P = ui::MOUSE_EVENT_TYPE_PRESSED;
constexpr unsigned int R = ui::MOUSE_EVENT_TYPE_RELEASED;
constexpr unsigned int D = ui::MOUSE_EVENT_TYPE_DRAGGED;

class ButtonInputTest : public testing::TestWithParam<InputCase> {};

// Each case is a press, drags and a release dispatched to a 200 x 100 root. Drags go through the
// motion path, and presses and releases through the button path with a click count of 1. Button 1
// is held for all of them. After the steps, the case checks the number of actions and the final
// selection.
TEST_P(ButtonInputTest, ActionsFollowPressesReleasedOverTheButton) {
  InputCase const& c = GetParam();
  auto root = make<ui::Container>();
  root->setLayout(nullptr);
  root->setBounds(0, 0, 200, 100);
  util::Ref<ui::AbstractButton> button;
  switch (c.kind) {
    case PUSH:
      button = make<ui::Button>("b");
      break;
    case TOGGLE:
      button = make<ui::ToggleButton>("b");
      break;
    case CHECK:
      button = make<ui::CheckBox>("b");
      break;
  }
  button->setBounds(10, 10, 50, 20);
  button->setEnabled(c.enabled);
  root->add(button.get());
  ActionLog actions;
  button->addActionListener(&actions);

  ui::EventDispatcher dispatcher;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    Step const& step = c.steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    ui::Point const at(step.x, step.y);
    if (step.id == D) {
      dispatcher.dispatchMouseMotionEvent(*root, D, 0, ui::EVENT_MODIFIER_BUTTON1, at, 0);
    } else {
      dispatcher.dispatchMouseEvent(*root, step.id, 0, ui::EVENT_MODIFIER_BUTTON1, at, 1);
    }
    EXPECT_EQ(button->getModel()->isArmed(), step.armed);
    // After every step, pressed is clear, whatever the armed state.
    EXPECT_FALSE(button->getModel()->isPressed());
  }
  // The log keeps one command per action, so its size counts the actions fired.
  EXPECT_EQ(static_cast<int>(actions.commands.size()), c.actions);
  EXPECT_EQ(button->isSelected(), c.selected);
}

// The button spans root x 10 to 60, so x = 60 is its right edge and x = 100 is outside. A toggle
// click selects the toggle, and a second click unselects it. A disabled toggle never arms.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonInputTest,
    testing::Values(
        InputCase{"PushClick", PUSH, true, {{P, 20, 15, true}, {R, 20, 15, false}}, 1, false},
        InputCase{"PushDragOut",
                  PUSH,
                  true,
                  {{P, 20, 15, true}, {D, 100, 50, false}, {R, 100, 50, false}},
                  0,
                  false},
        InputCase{"PushDragOutAndBack",
                  PUSH,
                  true,
                  {{P, 20, 15, true}, {D, 100, 50, false}, {D, 30, 15, true}, {R, 30, 15, false}},
                  1,
                  false},
        // The push button counts its right edge as inside, the toggle button does not.
        InputCase{"PushDragOntoRightEdge",
                  PUSH,
                  true,
                  {{P, 20, 15, true}, {D, 60, 15, true}, {R, 60, 15, false}},
                  1,
                  false},
        InputCase{"ToggleDragOntoRightEdge",
                  TOGGLE,
                  true,
                  {{P, 20, 15, true}, {D, 60, 15, false}, {R, 60, 15, false}},
                  0,
                  false},
        InputCase{"ToggleClick", TOGGLE, true, {{P, 20, 15, true}, {R, 20, 15, false}}, 1, true},
        InputCase{"ToggleTwoClicks",
                  TOGGLE,
                  true,
                  {{P, 20, 15, true}, {R, 20, 15, false}, {P, 20, 15, true}, {R, 20, 15, false}},
                  2,
                  false},
        InputCase{"DisabledToggleClick", TOGGLE, false, {{P, 20, 15, false}, {R, 20, 15, false}}, 0, false},
        InputCase{"CheckBoxClick", CHECK, true, {{P, 20, 15, true}, {R, 20, 15, false}}, 1, true}),
    [](testing::TestParamInfo<InputCase> const& info) { return info.param.name; });

// Moving the pointer over the button sets rollover only when rollover is enabled. Moving outside
// clears it either way.
TEST(ButtonRolloverTest, TheModelFollowsThePointerOnlyWithRolloverEnabled) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    auto root = make<ui::Container>();
    root->setLayout(nullptr);
    root->setBounds(0, 0, 200, 100);
    auto button = make<ui::Button>("b");
    button->setBounds(10, 10, 50, 20);
    button->setRolloverEnabled(enabled);
    root->add(button.get());
    ui::EventDispatcher dispatcher;
    dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, ui::Point(20, 15), 0);
    EXPECT_EQ(button->getModel()->isRollover(), enabled);
    dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, ui::Point(100, 50), 0);
    EXPECT_FALSE(button->getModel()->isRollover());
  }
}

// --- Icon choice -------------------------------------------------------------------------

enum IconName {
  NORMAL,
  PRESSED,
  ROLLOVER,
  ROLLOVER_SELECTED,
  SELECTED,
  DISABLED,
  DISABLED_SELECTED,
  ICON_COUNT
};

struct IconCase {
  char const* name;
  bool armed;
  bool selected;
  bool rollover;
  bool rolloverEnabled;
  bool enabled;
  // Icons left unset.
  std::vector<IconName> missing;
  // ICON_COUNT for none.
  IconName expected;
};

class IconChoiceTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconChoiceTest, FirstMatchingIconWins) {
  IconCase const& c = GetParam();
  auto button = make<ui::Button>("b");
  std::vector<util::Ref<NamedIcon>> icons;
  for (int i = 0; i < ICON_COUNT; ++i) {
    // Each icon is named by its index, so a failure message shows which icon was chosen.
    icons.push_back(make<NamedIcon>(std::to_string(i), 8, 8));
  }
  // This returns null for any icon the case lists as missing and the prepared icon otherwise.
  auto const wanted = [&](IconName name) {
    bool const absent = std::find(c.missing.begin(), c.missing.end(), name) != c.missing.end();
    return absent ? nullptr : icons[name].get();
  };
  button->setIcon(wanted(NORMAL));
  button->setPressedIcon(wanted(PRESSED));
  button->setRolloverIcon(wanted(ROLLOVER));
  button->setRolloverSelectedIcon(wanted(ROLLOVER_SELECTED));
  button->setSelectedIcon(wanted(SELECTED));
  button->setDisabledIcon(wanted(DISABLED));
  button->setDisabledSelectedIcon(wanted(DISABLED_SELECTED));
  button->setRolloverEnabled(c.rolloverEnabled);
  ButtonModel& model = *button->getModel();
  model.setArmed(c.armed);
  model.setSelected(c.selected);
  model.setRollover(c.rollover);
  // Enabled is set last. Set earlier, a disabled model would ignore the other flags. Set last,
  // disabling clears armed and rollover but keeps selected, which is how the disabled-and-selected
  // cases arise.
  model.setEnabled(c.enabled);
  ui::Icon* const expected = c.expected == ICON_COUNT ? nullptr : icons[c.expected].get();
  EXPECT_EQ(ui::ButtonUi::chooseIcon(*button), expected);
}

// The cases set armed but never pressed, and armed alone picks the pressed icon. Without that
// icon, a selected button falls back to the selected icon. Rollover with selection picks the
// rollover-selected icon only while rollover is enabled. A disabled button picks
// disabled-selected, then disabled, then normal. With nothing set, no icon is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconChoiceTest,
    testing::Values(
        IconCase{"Idle", false, false, false, true, true, {}, NORMAL},
        IconCase{"ArmedPressed", true, true, true, true, true, {}, PRESSED},
        IconCase{"ArmedWithoutPressedIcon", true, true, false, true, true, {PRESSED}, SELECTED},
        IconCase{"RolloverSelected", false, true, true, true, true, {}, ROLLOVER_SELECTED},
        IconCase{"RolloverSelectedWithRolloverOff", false, true, true, false, true, {}, SELECTED},
        IconCase{"Rollover", false, false, true, true, true, {}, ROLLOVER},
        IconCase{"RolloverWithoutIcon", false, false, true, true, true, {ROLLOVER}, NORMAL},
        IconCase{"DisabledSelected", false, true, false, true, false, {}, DISABLED_SELECTED},
        IconCase{"DisabledSelectedFallsBack", false, true, false, true, false, {DISABLED_SELECTED}, DISABLED},
        IconCase{"DisabledWithoutIcons", false, false, false, true, false, {DISABLED}, NORMAL},
        IconCase{"NothingSet",
                 false,
                 false,
                 false,
                 true,
                 true,
                 {NORMAL, PRESSED, ROLLOVER, ROLLOVER_SELECTED, SELECTED, DISABLED, DISABLED_SELECTED},
                 ICON_COUNT}),
    [](testing::TestParamInfo<IconCase> const& info) { return info.param.name; });

// Without a model, the normal icon shows even though a selected icon is set.
TEST(IconChoiceWithoutModelTest, TheNormalIconShows) {
  auto button = make<ui::Button>("b");
  auto icon = make<NamedIcon>("normal", 8, 8);
  button->setIcon(icon.get());
  button->setSelectedIcon(make<NamedIcon>("selected", 8, 8).get());
  button->setModel(nullptr);
  EXPECT_EQ(ui::ButtonUi::chooseIcon(*button), icon.get());
}

// --- Painting and sizes ------------------------------------------------------------------

// A 100 x 40 button "OK" in a root that paints with a GradientRecorder. With the default
// border (margin 3 plus the 1-unit line) the face lies 1 unit inside the edge.
struct FaceCase {
  // prepare puts the button into a state, and delta is the expected shift of the top colour in
  // that state.
  char const* name;
  std::function<void(ui::AbstractButton&)> prepare;
  // Steps of 0.1 from the background colour at the top of the face.
  float delta;
};

class ButtonFaceTest : public testing::TestWithParam<FaceCase> {};

// The face is a vertical gradient from the background plus delta to that value minus 0.2. It runs
// from (0, 1) to (0, 39), one unit inside the 40-unit height. The tested deltas are: idle 0, armed
// -0.1, selected +0.1, armed and selected -0.1, enabled rollover +0.2, rollover without rollover
// enabled 0, disabled -0.1.
TEST_P(ButtonFaceTest, FaceGradientDarkensByTwoStepsDownTheFace) {
  FaceCase const& c = GetParam();
  auto root = make<test::ServedRootPane>();
  auto button = make<ui::Button>("OK");
  root->getContentPane()->setLayout(nullptr);
  root->getContentPane()->add(button.get());
  root->validate();
  button->setBounds(0, 0, 100, 40);
  c.prepare(*button);
  GradientRecorder& recorder = root->recorder;
  // The recorder belongs to the root and is used here directly.
  button->paint(recorder);

  Color const background = lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND);
  EXPECT_EQ(button->getBackgroundColor(), background);
  ASSERT_EQ(recorder.gradients.size(), 1u);
  ui::Gradient const& face = recorder.gradients[0];
  expectColor(face.getColor1(), background, c.delta);
  expectColor(face.getColor2(), background, c.delta - 0.2f);
  EXPECT_EQ(face.getPoint1(), ui::Point(0, 1));
  EXPECT_EQ(face.getPoint2(), ui::Point(0, 39));
  // The component's own background fill first, then the face.
  EXPECT_EQ(recorder.whats("fillRect"),
            (std::vector<std::string>{"fillRect 0 0 100 40", "fillRect 1 1 98 38"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonFaceTest,
    testing::Values(FaceCase{"Idle", [](ui::AbstractButton&) {}, 0},
                    FaceCase{"Armed", [](ui::AbstractButton& b) { b.getModel()->setArmed(true); }, -0.1f},
                    FaceCase{"Selected", [](ui::AbstractButton& b) { b.setSelected(true); }, 0.1f},
                    FaceCase{"ArmedAndSelected",
                             [](ui::AbstractButton& b) {
                               b.setSelected(true);
                               b.getModel()->setArmed(true);
                             },
                             -0.1f},
                    FaceCase{"Rollover",
                             [](ui::AbstractButton& b) {
                               b.setRolloverEnabled(true);
                               b.getModel()->setRollover(true);
                             },
                             0.2f},
                    FaceCase{"RolloverDisabled",
                             [](ui::AbstractButton& b) { b.getModel()->setRollover(true); }, 0},
                    FaceCase{"Disabled", [](ui::AbstractButton& b) { b.setEnabled(false); }, -0.1f}),
    [](testing::TestParamInfo<FaceCase> const& info) { return info.param.name; });

TEST(ButtonLabelPlacementTest, TextIsCentredInTheColourOfTheState) {
  auto root = make<test::ServedRootPane>();
  auto button = make<ui::Button>("OK");
  root->getContentPane()->setLayout(nullptr);
  root->getContentPane()->add(button.get());
  root->validate();
  button->setBounds(0, 0, 100, 40);
  // "OK" is 14 x 14: the button's preferred size adds the 4-unit insets on each side.
  EXPECT_EQ(button->getPreferredSize(), ui::Dimension(22, 22));
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    button->setEnabled(enabled);
    GradientRecorder& recorder = root->recorder;
    // The recorder is shared with the root, so its calls are cleared before each state. This way
    // only this paint is counted.
    recorder.calls.clear();
    button->paint(recorder);
    std::vector<test::MonospaceRecorder::Call> const texts = recorder.callsOf("drawString 'OK'");
    ASSERT_EQ(texts.size(), 1u);
    double x = 0;
    double y = 0;
    ASSERT_EQ(std::sscanf(texts[0].what.c_str(), "drawString 'OK' %lf %lf", &x, &y), 2);
    // The 14 x 14 text box centred on the 100 x 40 button.
    EXPECT_EQ(texts[0].translateX + x, 43);
    EXPECT_EQ(texts[0].translateY + y, 13);
    EXPECT_EQ(texts[0].color, enabled ? button->getForegroundColor()
                                      : lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_DISABLED_TEXT));
  }
}

// A 100 x 30 check box "Go" with its 5-unit empty border: the box at (5, 5), the text 18
// units right of it.
class CheckBoxPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    root->getContentPane()->setLayout(nullptr);
    root->getContentPane()->add(box.get());
    root->validate();
    // Bounds are set after validate and are not changed after it.
    box->setBounds(0, 0, 100, 30);
  }

  // Both the calls and the gradients are cleared, so each paint is probed on its own.
  GradientRecorder& paint() {
    GradientRecorder& recorder = root->recorder;
    recorder.calls.clear();
    recorder.gradients.clear();
    box->paint(recorder);
    return recorder;
  }

  util::Ref<test::ServedRootPane> root = make<test::ServedRootPane>();
  util::Ref<ui::CheckBox> box = make<ui::CheckBox>("Go");
};

TEST_F(CheckBoxPaintTest, SizesLeaveRoomForTheBox) {
  EXPECT_EQ(box->getInsets(), ui::Insets(5, 5, 5, 5));
  // "Go" is 14 x 14; the box adds 18 across and keeps the height at least 14.
  EXPECT_EQ(box->getPreferredSize(), ui::Dimension(5 + 14 + 18 + 5, 5 + 14 + 5));
  // An icon stands in for the box: icon, 4-unit gap, text; as high as the taller.
  box->setIcon(make<NamedIcon>("icon", 20, 10).get());
  // That gives 48 x 24. The 10-unit icon is shorter than the 14-unit text, so the height is
  // unchanged.
  EXPECT_EQ(box->getPreferredSize(), ui::Dimension(5 + 20 + 4 + 14 + 5, 5 + 14 + 5));
}

struct BoxCase {
  char const* name;
  bool enabled;
  bool selected;
  unsigned int borderColor;
  unsigned int faceColor;
};

class CheckBoxBoxTest : public CheckBoxPaintTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(CheckBoxBoxTest, BoxFaceAndTick) {
  BoxCase const& c = GetParam();
  box->setSelected(c.selected);
  box->setEnabled(c.enabled);
  GradientRecorder& recorder = paint();
  std::vector<test::MonospaceRecorder::Call> const fills = recorder.callsOf("fillRect");
  // The component's background fill, the box's outline square and its face.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].what, "fillRect 0 0 100 30");
  EXPECT_EQ(fills[0].color, lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_BACKGROUND));
  EXPECT_EQ(fills[1].what, "fillRect 0 0 14 14");
  EXPECT_EQ(fills[1].translateX, 5);
  EXPECT_EQ(fills[1].translateY, 5);
  EXPECT_EQ(fills[1].color, lookAndFeelColor(c.borderColor));
  EXPECT_EQ(fills[2].what, "fillRect 1 1 12 12");
  ASSERT_EQ(recorder.gradients.size(), 1u);
  Color const face = lookAndFeelColor(c.faceColor);
  expectColor(recorder.gradients[0].getColor1(), face, 0);
  expectColor(recorder.gradients[0].getColor2(), face, -0.2f);
  EXPECT_EQ(recorder.gradients[0].getPoint1(), ui::Point(0, 0));
  EXPECT_EQ(recorder.gradients[0].getPoint2(), ui::Point(0, 14));

  Color const ink =
      c.enabled ? box->getForegroundColor() : lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_DISABLED_TEXT);
  // An unselected box draws no lines at all.
  std::vector<test::MonospaceRecorder::Call> const lines = recorder.callsOf("drawLine");
  if (c.selected) {
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].what, "drawLine 4 4 7 9");
    EXPECT_EQ(lines[1].what, "drawLine 7 9 14 0");
    for (auto const& line : lines) {
      EXPECT_EQ(line.lineWidth, 2);
      EXPECT_EQ(line.color, ink);
    }
  } else {
    EXPECT_TRUE(lines.empty());
  }
  std::vector<test::MonospaceRecorder::Call> const texts = recorder.callsOf("drawString 'Go'");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].translateX, 5 + 18);
  EXPECT_EQ(texts[0].translateY, 5);
  EXPECT_EQ(texts[0].color, ink);
}

// The disabled face colour is used whether or not the box is selected. Only the tick shows the
// selection then.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxBoxTest,
    testing::Values(BoxCase{"Unselected", true, false, ui::LOOK_AND_FEEL_COLOR_BUTTON_BORDER,
                            ui::LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND},
                    BoxCase{"Selected", true, true, ui::LOOK_AND_FEEL_COLOR_BUTTON_BORDER,
                            ui::LOOK_AND_FEEL_COLOR_CHECK_BOX_SELECTED_FACE},
                    BoxCase{"Disabled", false, false, ui::LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER,
                            ui::LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE},
                    BoxCase{"DisabledSelected", false, true, ui::LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER,
                            ui::LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE}),
    [](testing::TestParamInfo<BoxCase> const& info) { return info.param.name; });

// --- Actions -----------------------------------------------------------------------------

TEST(AbstractActionTest, PropertiesStartEmptyAndStoreCopies) {
  auto icon = make<NamedIcon>("small", 8, 8);
  ui::AbstractAction action("Open", icon.get());
  EXPECT_STREQ(action.getName(), "Open");
  EXPECT_EQ(action.getSmallIcon(), icon.get());
  EXPECT_EQ(action.getLongDescription(), nullptr);
  EXPECT_EQ(action.getShortDescription(), nullptr);
  EXPECT_TRUE(action.isEnabled());
  for (ui::KeyStroke const& key :
       {action.getAcceleratorKey(), action.getActionCommandKey(), action.getMnemonicKey()}) {
    EXPECT_EQ(key, ui::KeyStroke(255, 0, 0));
  }
  std::string description = "Opens a file";
  action.setLongDescription(description.c_str());
  description = "changed";
  EXPECT_STREQ(action.getLongDescription(), "Opens a file");
  action.setMnemonicKey(ui::KeyStroke(31, 'o', 0));
  EXPECT_EQ(action.getMnemonicKey(), ui::KeyStroke(31, 'o', 0));
  action.setSmallIcon(nullptr);
  EXPECT_EQ(action.getSmallIcon(), nullptr);
  action.setName(nullptr);
  EXPECT_EQ(action.getName(), nullptr);
}

}  // namespace
