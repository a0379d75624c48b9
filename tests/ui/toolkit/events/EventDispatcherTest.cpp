/*
 * Tests the event dispatcher through an EventTree, which builds named components (a to e, inner,
 * form, root), records what watched listeners hear as strings, and drives pointer, wheel and key
 * input into the dispatcher. takeLog returns the entries since its last call, so bare calls throw
 * away set-up noise. Pointer entries read name, event, a point, then the click count. Focus
 * entries name the opposite component, or a dash for none. The tests cover capture during a press,
 * bubbling, hover, focus on press, Tab traversal, wheel routing and components that vanish while
 * the dispatcher still refers to them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/support/EventTree.h"
#include "tests/ui/support/WheelTaker.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/MouseAdapter.h"

namespace {

using Log = std::vector<std::string>;
using test::EventTree;
using test::WheelTaker;

// A press captures the pointer for its component: later drags and the release go to a in a's
// coordinates, while entered and exited follow the pointer.
TEST(EventDispatcherTest, PressDragOutsideAndReleaseStayWithThePressedComponent) {
  EventTree tree;
  tree.watch({"a", "e"});
  tree.move("a");
  EXPECT_EQ(tree.takeLog(), (Log{"a entered 25,10 x0", "a moved 25,10 x0"}));

  tree.press("a");
  // Focus moves before the press is delivered; the dash means a had no previous owner to name.
  EXPECT_EQ(tree.takeLog(), (Log{"a focusGained -", "a pressed 25,10 x1"}));

  // e's centre (275, 20) is (255, 0) from a's origin (20, 20). The hover follows the pointer;
  // the drag stays with a.
  tree.drag("e");
  EXPECT_EQ(tree.takeLog(), (Log{"a exited 255,0 x0", "e entered 25,10 x0", "a dragged 255,0 x0"}));

  // The release outside goes to a too, and no click is made of it.
  tree.release("e");
  EXPECT_EQ(tree.takeLog(), (Log{"a released 255,0 x1"}));

  // The capture is over.
  tree.move("e");
  EXPECT_EQ(tree.takeLog(), (Log{"e moved 25,10 x0"}));
}

// The dispatcher passes on the count it is given rather than counting clicks itself, so the second
// press carries 2 and logs x2.
TEST(EventDispatcherTest, ClickCountsComeFromTheNativeLayer) {
  EventTree tree;
  tree.watch({"a"});
  tree.press("a", ui::EVENT_MODIFIER_BUTTON1, 1);
  tree.release("a", 1);
  tree.press("a", ui::EVENT_MODIFIER_BUTTON1, 2);
  tree.release("a", 2);
  EXPECT_EQ(tree.takeLog(), (Log{"a entered 25,10 x0", "a focusGained -", "a pressed 25,10 x1",
                                 "a released 25,10 x1", "a pressed 25,10 x2", "a released 25,10 x2"}));
}

// The press reports false because no listener consumed it; form, a's container, hears it after a.
TEST(EventDispatcherTest, UnconsumedMouseEventsBubbleAndTheResultTellsConsumption) {
  EventTree tree;
  tree.watch({"a", "form"});
  tree.move("a");
  tree.takeLog();

  // Coordinates stay those of the first target on the way up.
  EXPECT_FALSE(tree.press("a"));
  EXPECT_EQ(tree.takeLog(), (Log{"a focusGained -", "a pressed 25,10 x1", "form pressed 25,10 x1"}));
  tree.release("a");
  tree.takeLog();

  // Once a consumes the press, form no longer hears it and the dispatch reports true.
  tree.recorder("a").consume("pressed");
  EXPECT_TRUE(tree.press("a"));
  EXPECT_EQ(tree.takeLog(), (Log{"a pressed 25,10 x1"}));
}

// The exit point is in a's coordinates, so the pointer at b's centre reads 25,40 there.
TEST(EventDispatcherTest, HoverSendsExitBeforeEnterAndReachesDisabledComponents) {
  EventTree tree;
  tree.watch({"a", "b"});
  tree.move("a");
  tree.takeLog();
  tree.find("b").setEnabled(false);

  // The disabled component hears the pointer arrive but not the motion itself.
  EXPECT_FALSE(tree.move("b"));
  EXPECT_EQ(tree.takeLog(), (Log{"a exited 25,40 x0", "b entered 25,10 x0"}));
}

// Records whether the last press it heard was flagged as a popup trigger.
class PopupProbe : public ui::MouseAdapter {
 public:
  void mousePressed(ui::MouseEvent& e) override { popupTrigger = e.isPopupTrigger(); }
  bool popupTrigger = false;
};

// Each case builds a fresh tree, so no capture or focus carries over from the previous press.
TEST(EventDispatcherTest, PopupTriggerIsTheThirdButtonOrControlWithTheFirst) {
  struct Case {
    char const* name;
    unsigned int modifiers;
    bool popupTrigger;
  };
  Case const cases[] = {
      {"button 1", ui::EVENT_MODIFIER_BUTTON1, false},
      {"button 3", ui::EVENT_MODIFIER_BUTTON3, true},
      {"control with button 1", ui::EVENT_MODIFIER_BUTTON1 | ui::EVENT_MODIFIER_CONTROL, true},
      {"meta with button 1", ui::EVENT_MODIFIER_BUTTON1 | ui::EVENT_MODIFIER_META, false},
      {"button 2", ui::EVENT_MODIFIER_BUTTON2, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    EventTree tree;
    PopupProbe probe;
    // Starting from the opposite of the expected value shows that the listener actually ran and
    // wrote it.
    probe.popupTrigger = !c.popupTrigger;
    tree.find("a").addMouseListener(&probe);
    tree.press("a", c.modifiers);
    EXPECT_EQ(probe.popupTrigger, c.popupTrigger);
  }
}

// Puts a WheelTaker named scroller at (300, 100), 80 by 80, under root. Inside it is a plain 40 by
// 20 label at (10, 10), which has no wheel handling of its own.
class WheelTest : public ::testing::Test {
 protected:
  WheelTest() {
    auto scroller = util::Ref<WheelTaker>::adopt(new WheelTaker(tree.log()));
    tree.attach("root", *scroller, "scroller", 300, 100, 80, 80);
    auto label = util::Ref<ui::Component>::adopt(new ui::Component());
    tree.attach("scroller", *label, "label", 10, 10, 40, 20);
  }

  // Sends a wheel event at the named component's centre, with amount 1 and rotation 5 as the log
  // shows them; the result tells whether anything consumed it.
  bool wheel(char const* name) {
    return tree.dispatcher().dispatchMouseWheelEvent(tree.root(), 0, 0, tree.centreOf(name),
                                                     ui::SCROLL_TYPE_WHEEL, 1, 5);
  }

  EventTree tree;
};

TEST_F(WheelTest, ClimbsToTheFirstAncestorThatTakesWheelEvents) {
  // The label's centre is (20, 10) in its own coordinates, and stays so on the way up.
  EXPECT_TRUE(wheel("label"));
  EXPECT_EQ(tree.takeLog(), (Log{"scroller wheel 20,10 amount 1 rotation 5"}));
}

// c's ancestors do not include the scroller, so the climb finds no wheel taker before the root and
// nothing is logged.
TEST_F(WheelTest, ADropAtTheRootAnswersFalse) {
  EXPECT_FALSE(wheel("c"));
  EXPECT_EQ(tree.takeLog(), Log{});
}

// Watching inner attaches a recording listener, which hears d's wheel event with the point it had
// at d. It does not consume the event, so the result stays false until the listener is told to
// consume.
TEST_F(WheelTest, AWheelListenerOnTheWayTakesIt) {
  tree.watch({"inner"});
  tree.move("d");
  tree.takeLog();
  EXPECT_FALSE(wheel("d"));
  EXPECT_EQ(tree.takeLog(), (Log{"inner wheel 25,10 x1"}));
  tree.recorder("inner").consume("wheel");
  EXPECT_TRUE(wheel("d"));
}

// Pressing a starts a capture, yet the wheel still goes by what lies under the pointer rather than
// to a.
TEST_F(WheelTest, GoesUnderThePointerEvenDuringACapture) {
  tree.press("a");
  EXPECT_TRUE(wheel("label"));
  EXPECT_EQ(tree.takeLog(), (Log{"scroller wheel 20,10 amount 1 rotation 5"}));
}

// A disabled target stops the event outright, and the scroller above it is never asked.
TEST_F(WheelTest, ADisabledTargetGetsNothing) {
  tree.find("label").setEnabled(false);
  EXPECT_FALSE(wheel("label"));
  EXPECT_EQ(tree.takeLog(), Log{});
}

TEST(EventDispatcherTest, APressFocusesAFocusableTargetAndClearsFocusOtherwise) {
  EventTree tree;
  tree.watch({"a", "b"});
  tree.press("a");
  tree.release("a");
  EXPECT_STREQ(tree.focusOwnerName(), "a");
  tree.takeLog();

  tree.press("b");
  EXPECT_STREQ(tree.focusOwnerName(), "b");
  // A press at a new component first moves the hover. It then tells the old owner it lost focus to
  // b, then tells b it gained focus from a, and only then delivers the press.
  EXPECT_EQ(tree.takeLog(), (Log{"a exited 25,40 x0", "b entered 25,10 x0", "a focusLost b",
                                 "b focusGained a", "b pressed 25,10 x1"}));
  tree.release("b");
  tree.takeLog();

  // The inner container is not focusable: nothing gains focus, so b has no opposite.
  tree.press("inner");
  EXPECT_STREQ(tree.focusOwnerName(), "-");
  // b's exit is in b's coordinates; inner itself is unwatched, so only b's entries appear.
  EXPECT_EQ(tree.takeLog(), (Log{"b exited 75,80 x0", "b focusLost -"}));
  tree.release("inner");

  // A disabled component takes no press, so focus stays where it is.
  tree.focus().setFocusOwner(&tree.find("a"));
  tree.find("b").setEnabled(false);
  EXPECT_FALSE(tree.press("b"));
  EXPECT_STREQ(tree.focusOwnerName(), "a");
}

// One traversal scenario: a set-up that edits the tree, the starting owner, the direction, and the
// owner expected after each successive key.
struct TraversalCase {
  char const* name;
  std::function<void(EventTree&)> setUp;
  char const* start;
  bool forward;
  std::vector<char const*> owners;  // after each key press
};

class TraversalTest : public ::testing::TestWithParam<TraversalCase> {};

// Each Tab or Shift-Tab must report itself consumed and land focus on the next expected name;
// going past the last leaf wraps to the first.
TEST_P(TraversalTest, TabAndShiftTabMoveThroughFocusableLeavesAndWrap) {
  TraversalCase const& c = GetParam();
  EventTree tree;
  c.setUp(tree);
  tree.focus().setFocusOwner(&tree.find(c.start));
  for (char const* expected : c.owners) {
    EXPECT_TRUE(c.forward ? tree.pressTab() : tree.pressShiftTab());
    EXPECT_STREQ(tree.focusOwnerName(), expected);
  }
}

void noChange(EventTree&) {}

// Disabled, hidden and unfocusable leaves all drop out, so from a only e remains before the wrap
// back to a.
void skipSome(EventTree& tree) {
  tree.find("b").setEnabled(false);
  tree.find("c").setVisible(false);
  tree.find("d").setFocusable(false);
}

// Leaves a as the only focusable leaf, so traversal from it comes back to it.
void onlyA(EventTree& tree) {
  for (char const* name : {"b", "c", "d", "e"}) {
    tree.find(name).setFocusable(false);
  }
}

// The case name becomes the suffix of the test name, so each scenario reports under its own name.
INSTANTIATE_TEST_SUITE_P(
    EventDispatcherTest, TraversalTest,
    ::testing::Values(TraversalCase{"forward", noChange, "a", true, {"b", "c", "d", "e", "a"}},
                      TraversalCase{"backward", noChange, "a", false, {"e", "d", "c", "b", "a"}},
                      TraversalCase{"forward_skipping", skipSome, "a", true, {"e", "a"}},
                      TraversalCase{"backward_skipping", skipSome, "e", false, {"a", "e"}},
                      TraversalCase{"alone", onlyA, "a", true, {"a", "a"}}),
    [](::testing::TestParamInfo<TraversalCase> const& info) { return std::string(info.param.name); });

// With its only candidate disabled, Tab finds nowhere to go: it still reports consumption but
// clears the owner.
TEST(EventDispatcherTest, TabFromALoneLeafThatBecameDisabledClearsFocus) {
  EventTree tree;
  onlyA(tree);
  tree.focus().setFocusOwner(&tree.find("a"));
  tree.find("a").setEnabled(false);
  EXPECT_TRUE(tree.pressTab());
  EXPECT_STREQ(tree.focusOwnerName(), "-");
}

// Only a Tab press traverses. Releases and typed Tabs report false, reach no listener and leave
// the owner as it was.
TEST(EventDispatcherTest, TraversalKeysOtherThanPressesAreDropped) {
  EventTree tree;
  tree.watch({"a"});
  tree.focus().setFocusOwner(&tree.find("a"));
  tree.takeLog();
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_RELEASED, ui::KeyEvent::KEY_TAB, '\t'));
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_TYPED, ui::KeyEvent::KEY_TAB, '\t'));
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_RELEASED, ui::KeyEvent::KEY_TAB, 0, ui::EVENT_MODIFIER_SHIFT));
  EXPECT_STREQ(tree.focusOwnerName(), "a");
  EXPECT_EQ(tree.takeLog(), Log{});
}

// Without an owner, a key goes nowhere and reports false.
TEST(EventDispatcherTest, KeysGoToTheFocusOwner) {
  EventTree tree;
  tree.watch({"a", "b"});
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_PRESSED, ui::KeyEvent::KEY_A, 'a'));
  EXPECT_EQ(tree.takeLog(), Log{});

  tree.focus().setFocusOwner(&tree.find("b"));
  tree.takeLog();
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_PRESSED, ui::KeyEvent::KEY_A, 'a'));
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_TYPED, ui::KeyEvent::KEY_A, 'a'));
  EXPECT_FALSE(tree.key(ui::KEY_EVENT_TYPE_RELEASED, ui::KeyEvent::KEY_A, 'a'));
  // The last field, 97, is the character 'a'; each of the three key types reaches b's listener
  // unconsumed.
  EXPECT_EQ(tree.takeLog(), (Log{"b keyPressed 0 97", "b keyTyped 0 97", "b keyReleased 0 97"}));

  // Consumption by b's listener is what turns the result true.
  tree.recorder("b").consume("keyPressed");
  EXPECT_TRUE(tree.key(ui::KEY_EVENT_TYPE_PRESSED, ui::KeyEvent::KEY_A, 'a'));
}

// Disabling a mid-press means its release is not delivered, yet the capture must still end.
TEST(EventDispatcherTest, AReleaseEndsTheCaptureOfADisabledComponent) {
  EventTree tree;
  tree.watch({"a", "e"});
  tree.press("a");
  tree.find("a").setEnabled(false);
  EXPECT_FALSE(tree.release("a"));
  tree.takeLog();

  // Were a still holding the capture, everything below would go to it and be dropped.
  tree.move("e");
  tree.press("e");
  EXPECT_EQ(tree.takeLog(), (Log{"a exited 255,0 x0", "e entered 25,10 x0", "e moved 25,10 x0",
                                 "a focusLost e", "e focusGained a", "e pressed 25,10 x1"}));
  EXPECT_STREQ(tree.focusOwnerName(), "e");
}

TEST(EventDispatcherTest, AReleaseEndsTheCaptureOfAComponentTakenOutOfTheTree) {
  EventTree tree;
  tree.watch({"a", "e"});
  // A second reference keeps a alive after its removal, so the dispatcher still refers to a live
  // object.
  util::Ref<ui::Component> const a(&tree.find("a"));
  tree.press("a");
  dynamic_cast<ui::Container&>(tree.find("form")).remove(a.get());
  tree.takeLog();

  // The release still belongs to the pressed component. Out of the tree, its coordinates no
  // longer relate to the root's, so they are not checked.
  tree.release("e");
  Log log = tree.takeLog();
  ASSERT_EQ(log.size(), 3u);
  // rfind at position 0 tests only for a prefix, leaving the coordinates unchecked.
  EXPECT_EQ(log[0].rfind("a exited", 0), 0u) << log[0];
  EXPECT_EQ(log[1], "e entered 25,10 x0");
  EXPECT_EQ(log[2].rfind("a released", 0), 0u) << log[2];

  // The capture ended with the release, so a move now reaches e alone.
  tree.move("e");
  EXPECT_EQ(tree.takeLog(), (Log{"e moved 25,10 x0"}));
}

// Takes its component out of the tree when pressed, which destroys it.
class SelfRemover : public ui::MouseAdapter {
 public:
  void mousePressed(ui::MouseEvent& e) override {
    ui::Component* c = e.getComponent();
    c->getParent()->remove(c);
  }
};

// a destroys itself during its own press while it is pressed, hovered and focused, so the
// dispatcher and the focus manager must drop every reference to it.
TEST(EventDispatcherTest, DestroyingThePressedHoveredAndFocusedComponentLeavesNoDanglingPointer) {
  EventTree tree;
  tree.watch({"e"});
  SelfRemover remover;
  tree.find("a").addMouseListener(&remover);
  tree.press("a");
  EXPECT_STREQ(tree.focusOwnerName(), "-");

  // No capture survives the destruction, so the drag goes to e, which the pointer enters.
  tree.drag("e");
  tree.release("e");
  EXPECT_EQ(tree.takeLog(), (Log{"e entered 25,10 x0", "e dragged 25,10 x0", "e released 25,10 x1"}));
}

}  // namespace
