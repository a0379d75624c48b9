/*
 * Tests the keyboard focus manager on an EventTree. It checks the order and opposites of focus
 * events, that an owner is forgotten once destroyed, how the cycle root is found, when traversal
 * does nothing, that containers are passed through, and the isFocusable rule.
 */
#include <gtest/gtest.h>

#include "tests/ui/support/EventTree.h"
#include "ui/toolkit/events/KeyboardFocusManager.h"

namespace {

using Log = std::vector<std::string>;
using test::EventTree;

TEST(KeyboardFocusManagerTest, AChangeTellsTheOldOwnerFirstAndNamesOpposites) {
  EventTree tree;
  tree.watch({"a", "b"});
  ui::KeyboardFocusManager& focus = tree.focus();
  focus.setFocusOwner(&tree.find("a"));
  EXPECT_EQ(tree.takeLog(), (Log{"a focusGained -"}));
  focus.setFocusOwner(&tree.find("b"));
  EXPECT_EQ(tree.takeLog(), (Log{"a focusLost b", "b focusGained a"}));
  // Setting the current owner again sends nothing.
  focus.setFocusOwner(&tree.find("b"));
  EXPECT_EQ(tree.takeLog(), Log{});
  focus.setFocusOwner(nullptr);
  EXPECT_EQ(tree.takeLog(), (Log{"b focusLost -"}));
  EXPECT_EQ(focus.getFocusOwner(), nullptr);
}

TEST(KeyboardFocusManagerTest, ADestroyedOwnerIsForgotten) {
  EventTree tree;
  tree.focus().setFocusOwner(&tree.find("c"));
  // Removing c from inner takes it out of the tree, and the manager no longer reports it as owner.
  dynamic_cast<ui::Container&>(tree.find("inner")).remove(&tree.find("c"));
  EXPECT_EQ(tree.focus().getFocusOwner(), nullptr);
}

TEST(KeyboardFocusManagerTest, TheCycleRootIsTheTopmostAncestor) {
  EventTree tree;
  ui::KeyboardFocusManager& focus = tree.focus();
  // With no owner there is no cycle root.
  EXPECT_EQ(focus.getFocusCycleRoot(), nullptr);
  focus.setFocusOwner(&tree.find("c"));
  EXPECT_EQ(focus.getFocusCycleRoot(), &tree.root());

  // An owner without a parent has no cycle, and traversal leaves it alone.
  auto loose = util::Ref<ui::Component>::adopt(new ui::Component());
  loose->setFocusable(true);
  focus.setFocusOwner(loose.get());
  EXPECT_EQ(focus.getFocusCycleRoot(), nullptr);
  // Both directions return without moving focus, since no cycle root exists.
  focus.focusNextComponent();
  focus.focusPreviousComponent();
  EXPECT_EQ(focus.getFocusOwner(), loose.get());
}

TEST(KeyboardFocusManagerTest, TraversalWithoutAnOwnerDoesNothing) {
  EventTree tree;
  tree.focus().focusNextComponent();
  EXPECT_EQ(tree.focus().getFocusOwner(), nullptr);
}

// inner and form are made focusable. Yet Tab from b enters inner and stops at its leaf c, and
// Shift-Tab from a wraps to e, passing form by.
TEST(KeyboardFocusManagerTest, ContainersAreEnteredButNeverFocusedByTraversal) {
  EventTree tree;
  tree.find("inner").setFocusable(true);
  tree.find("form").setFocusable(true);
  tree.focus().setFocusOwner(&tree.find("b"));
  tree.focus().focusNextComponent();
  EXPECT_STREQ(tree.focusOwnerName(), "c");
  tree.focus().setFocusOwner(&tree.find("a"));
  tree.focus().focusPreviousComponent();
  EXPECT_STREQ(tree.focusOwnerName(), "e");
}

TEST(KeyboardFocusManagerTest, FocusableMeansVisibleEnabledAndFocusable) {
  struct Case {
    char const* name;
    bool visible, enabled, focusable, expected;
  };
  Case const cases[] = {
      {"all", true, true, true, true},
      {"invisible", false, true, true, false},
      {"disabled", true, false, true, false},
      {"not focusable", true, true, false, false},
  };
  // Each case turns off one flag of the all-true case and must come out unfocusable.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    auto component = util::Ref<ui::Component>::adopt(new ui::Component());
    component->setVisible(c.visible);
    component->setEnabled(c.enabled);
    component->setFocusable(c.focusable);
    EXPECT_EQ(ui::KeyboardFocusManager::isFocusable(*component), c.expected);
  }
}

}  // namespace
