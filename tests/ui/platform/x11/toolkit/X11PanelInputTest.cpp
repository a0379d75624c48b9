// Input through the X server to components found by name: XTest events from a second
// connection reach the panel's window, the view translates them and the dispatcher delivers
// them. The tree matches the dispatcher's own tests, so the expected lines are the same.
//
//   content (0, 0, 400, 300)
//   +- form (10, 10, 200, 200)
//   |  +- a (10, 10, 50, 20)        leaves a to e are focusable
//   |  +- b (10, 40, 50, 20)
//   |  +- inner (10, 70, 150, 100)
//   |     +- c (5, 5, 50, 20)
//   |     +- d (5, 35, 50, 20)
//   +- e (250, 10, 50, 20)
//   +- scroller (300, 100, 80, 80)  takes wheel events itself
//      +- label (10, 10, 40, 20)

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/EventTree.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/WheelTaker.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/windows/Global.h"

namespace {

using Log = std::vector<std::string>;
using test::make;
using test::ShownPanel;
using test::WheelTaker;
using namespace test::x_input;

class X11PanelInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    ui::Container& content = shown.content();
    search_ = make<ui::ComponentSearch>(&content);
    content.setLayout(nullptr);
    ui::Container& form = addContainer(content, "form", 10, 10, 200, 200);
    addLeaf(form, "a", 10, 10, 50, 20);
    addLeaf(form, "b", 10, 40, 50, 20);
    ui::Container& inner = addContainer(form, "inner", 10, 70, 150, 100);
    addLeaf(inner, "c", 5, 5, 50, 20);
    addLeaf(inner, "d", 5, 35, 50, 20);
    addLeaf(content, "e", 250, 10, 50, 20);
    auto scroller = make<WheelTaker>(log);
    place(content, *scroller, "scroller", 300, 100, 80, 80);
    auto label = make<ui::Component>();
    place(*scroller, *label, "label", 10, 10, 40, 20);
    ASSERT_TRUE(shown.show());
  }

  // By name, through the paths from the content pane ("content.form.a").
  ui::Component& find(std::string const& name) {
    ui::Component* found = search_->findComponent(paths_.at(name).c_str());
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  void watch(std::initializer_list<char const*> names) {
    for (char const* name : names) {
      auto recorder = std::make_unique<test::Recorder>(name, log);
      ui::Component& c = find(name);
      c.addMouseListener(recorder.get());
      c.addMouseMotionListener(recorder.get());
      c.addFocusListener(recorder.get());
      c.addKeyListener(recorder.get());
      recorders_.push_back(std::move(recorder));
    }
  }

  Log takeLog() { return std::exchange(log, {}); }

  // Moves the pointer to the named component's centre (plus `dx`) and delivers the motion.
  void moveTo(std::string const& name, int dx = 0) {
    shown.movePointerTo(find(name), ui::Point(dx, 0));
    shown.settle();
  }

  char const* focusOwnerName() {
    ui::Component* owner =
        shown.panel().getGlobal()->getEventDispatcher()->getKeyboardFocusManager().getFocusOwner();
    return owner != nullptr ? owner->getName() : "-";
  }

  // Keys reach the panel while the focus is on its top-level window and the pointer over it.
  void focusKeyboardOn(std::string const& name) {
    shown.window().focus();
    moveTo(name);
    shown.panel().getGlobal()->getEventDispatcher()->getKeyboardFocusManager().setFocusOwner(&find(name));
    takeLog();
  }

  ShownPanel shown{400, 300};
  Log log;

 private:
  ui::Container& addContainer(ui::Container& parent, char const* name, int x, int y, int width, int height) {
    auto container = make<ui::Container>();
    container->setLayout(nullptr);
    place(parent, *container, name, x, y, width, height);
    return *container;
  }
  void addLeaf(ui::Container& parent, char const* name, int x, int y, int width, int height) {
    auto leaf = make<ui::Component>();
    leaf->setFocusable(true);
    place(parent, *leaf, name, x, y, width, height);
  }
  void place(ui::Container& parent, ui::Component& c, char const* name, int x, int y, int width, int height) {
    c.setName(name);
    c.setBounds(x, y, width, height);
    parent.add(&c);
    std::string const parentPath = paths_.count(parent.getName()) != 0 ? paths_[parent.getName()] : "content";
    paths_[name] = parentPath + "." + name;
  }

  util::Ref<ui::ComponentSearch> search_;
  std::map<std::string, std::string> paths_;
  std::vector<std::unique_ptr<test::Recorder>> recorders_;
};

TEST_F(X11PanelInputTest, PressDragOutsideAndReleaseStayWithThePressedComponent) {
  watch({"a", "e"});
  moveTo("a");
  EXPECT_EQ(takeLog(), (Log{"a entered 25,10 x0", "a moved 25,10 x0"}));

  shown.pressButton(kLeftButton, true);
  shown.settle();
  EXPECT_EQ(takeLog(), (Log{"a focusGained -", "a pressed 25,10 x1"}));

  // The X server keeps delivering to the panel while the button is held; the hover follows
  // the pointer and the drag stays with a. e's centre (275, 20) is (255, 0) from a's origin.
  moveTo("e");
  EXPECT_EQ(takeLog(), (Log{"a exited 255,0 x0", "e entered 25,10 x0", "a dragged 255,0 x0"}));

  // The release outside goes to a too, and no click is made of it.
  shown.pressButton(kLeftButton, false);
  shown.settle();
  EXPECT_EQ(takeLog(), (Log{"a released 255,0 x1"}));

  moveTo("e", 2);
  EXPECT_EQ(takeLog(), (Log{"e moved 27,10 x0"}));
}

TEST_F(X11PanelInputTest, AReleaseEndsTheCaptureOfAComponentDisabledMeanwhile) {
  watch({"a", "e"});
  moveTo("a");
  shown.pressButton(kLeftButton, true);
  shown.settle();
  find("a").setEnabled(false);
  shown.pressButton(kLeftButton, false);
  shown.settle();
  takeLog();

  // Were a still holding the capture, all of this would go to it and be dropped.
  moveTo("e");
  shown.pressButton(kLeftButton, true);
  shown.settle();
  EXPECT_EQ(takeLog(), (Log{"a exited 255,0 x0", "e entered 25,10 x0", "e moved 25,10 x0", "a focusLost e",
                            "e focusGained a", "e pressed 25,10 x1"}));
  EXPECT_STREQ(focusOwnerName(), "e");
  shown.pressButton(kLeftButton, false);
  shown.settle();
}

struct WheelCase {
  char const* name;
  unsigned int button;
  char const* line;
};

class X11PanelWheelTest : public X11PanelInputTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(X11PanelWheelTest, WheelStepsClimbToTheFirstAncestorThatTakesThem) {
  moveTo("label");
  takeLog();
  // A wheel step is a press and a release of its button; only the press scrolls.
  shown.click(GetParam().button);
  shown.settle();
  EXPECT_EQ(takeLog(), Log{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    X11PanelInputTest, X11PanelWheelTest,
    ::testing::Values(WheelCase{"away", kWheelUp, "scroller wheel 20,10 amount -1 rotation 5"},
                      WheelCase{"towards", kWheelDown, "scroller wheel 20,10 amount 1 rotation 5"}),
    [](::testing::TestParamInfo<WheelCase> const& info) { return std::string(info.param.name); });

TEST_F(X11PanelInputTest, TabAndShiftTabTraverseTheFocusableLeavesAndWrap) {
  focusKeyboardOn("a");
  std::vector<char const*> forward;
  for (int i = 0; i < 5; ++i) {
    shown.tapKey(kKeyTab);
    shown.settle();
    forward.push_back(focusOwnerName());
  }
  EXPECT_EQ(std::vector<std::string>(forward.begin(), forward.end()),
            (std::vector<std::string>{"b", "c", "d", "e", "a"}));

  std::vector<char const*> backward;
  shown.pressKey(kKeyShift, true);
  for (int i = 0; i < 5; ++i) {
    shown.tapKey(kKeyTab);
    shown.settle();
    backward.push_back(focusOwnerName());
  }
  shown.pressKey(kKeyShift, false);
  shown.settle();
  EXPECT_EQ(std::vector<std::string>(backward.begin(), backward.end()),
            (std::vector<std::string>{"e", "d", "c", "b", "a"}));
}

TEST_F(X11PanelInputTest, AKeyIsPressedTypedAndReleasedAtTheFocusOwner) {
  watch({"a"});
  focusKeyboardOn("a");
  shown.tapKey(kKeyA);
  shown.settle();
  EXPECT_EQ(takeLog(), (Log{"a keyPressed 0 0", "a keyTyped 0 97", "a keyReleased 0 0"}));
}

struct TypingCase {
  char const* name;
  unsigned int modifierKey;  // held around the key; 0 for none
  unsigned int key;
  Log typed;
};

class X11PanelTypingTest : public X11PanelInputTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(X11PanelTypingTest, TypedCharactersFollowTheUsLayout) {
  TypingCase const& c = GetParam();
  watch({"a"});
  focusKeyboardOn("a");
  if (c.modifierKey != 0) {
    shown.pressKey(c.modifierKey, true);
  }
  shown.tapKey(c.key);
  if (c.modifierKey != 0) {
    shown.pressKey(c.modifierKey, false);
  }
  shown.settle();
  Log typed;
  for (std::string const& line : takeLog()) {
    if (line.find("keyTyped") != std::string::npos) {
      typed.push_back(line);
    }
  }
  EXPECT_EQ(typed, c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    X11PanelInputTest, X11PanelTypingTest,
    ::testing::Values(TypingCase{"letter", 0, kKeyA, {"a keyTyped 0 97"}},
                      TypingCase{"shiftedLetter", kKeyShift, kKeyA, {"a keyTyped 0 65"}},
                      TypingCase{"digit", 0, kKey1, {"a keyTyped 18 49"}},
                      TypingCase{"shiftedDigit", kKeyShift, kKey1, {"a keyTyped 18 33"}},
                      TypingCase{"space", 0, kKeySpace, {"a keyTyped 49 32"}},
                      TypingCase{"return", 0, kKeyReturn, {"a keyTyped 36 13"}},
                      // Control is the command key: Ctrl+A is a shortcut, not a character.
                      TypingCase{"control", kKeyControl, kKeyA, {}}),
    [](::testing::TestParamInfo<TypingCase> const& info) { return std::string(info.param.name); });

}  // namespace
