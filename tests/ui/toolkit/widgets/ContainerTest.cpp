/*
 * Tests Container's child list, layout hand-off, validation and hit testing, reading each tree
 * back through childNames and the recorded calls of a RecordingLayout. Each test builds its own
 * tree from counted references, then checks the child order, the parent links and the reference
 * counts. These show that a container holds one reference per child and that re-adding or moving a
 * child takes no extra hold. Refused calls are expected to leave the tree unchanged and to be
 * counted through LogCapture. The HitTestingTest fixture gives a fixed tree with a border, an
 * invisible child and a nested container, for hit testing and point conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Utilities.h"

namespace {

using test::DisplayableRoot;
using test::make;
using test::makeNamed;
using test::RecordingLayout;
using ui::Component;
using ui::Container;
using ui::Dimension;
using ui::Point;
using ui::Rectangle;

// Reads the names in index order, so one vector comparison checks the whole order; a container
// with no children gives an empty vector.
std::vector<std::string> childNames(Container const& container) {
  std::vector<std::string> names;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    names.push_back(container.getComponent(i)->getName());
  }
  return names;
}

util::Ref<Container> makeContainer(char const* name) {
  util::Ref<Container> container = make<Container>();
  container->setName(name);
  return container;
}

// The default FlowLayout answers the preferred size until setPreferredSize overrides it;
// clearPreferredSize hands the answer back to the layout, so 40 x 20 returns.
TEST(ContainerTest, StartsWithAFlowLayoutAndAnswersItsSizes) {
  util::Ref<Container> c = make<Container>();
  ASSERT_NE(dynamic_cast<ui::FlowLayout*>(c->getLayout()), nullptr);
  util::Ref<Component> child = make<Component>();
  child->setPreferredSize(40, 20);
  c->add(child.get());
  EXPECT_EQ(c->getPreferredSize(), Dimension(40, 20));
  c->setPreferredSize(5, 5);
  EXPECT_EQ(c->getPreferredSize(), Dimension(5, 5));
  c->clearPreferredSize();
  EXPECT_EQ(c->getPreferredSize(), Dimension(40, 20));
  EXPECT_EQ(c->getMaximumSize(), Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT));
}

// Index 1 goes in front of b, giving a, d, b. A count of 2 is the test's own Ref plus the one hold
// the container takes.
TEST(ContainerTest, AddInsertsAtTheIndexAndRetains) {
  util::Ref<Container> c = make<Container>();
  util::Ref<Component> a = makeNamed("a");
  util::Ref<Component> b = makeNamed("b");
  util::Ref<Component> d = makeNamed("d");
  c->add(a.get());
  c->add(b.get());
  c->add(d.get(), 1u);
  EXPECT_EQ(childNames(*c), (std::vector<std::string>{"a", "d", "b"}));
  EXPECT_EQ(a->getParent(), c.get());
  EXPECT_EQ(a->getRefCount(), 2);
  EXPECT_EQ(c->getComponentZOrder(d.get()), 1u);
}

// The count stays at 2 after the move, so the first container's hold is released as the second
// takes its own.
TEST(ContainerTest, ChildOfAnotherContainerMovesInsteadOfBeingInBoth) {
  util::Ref<Container> first = makeContainer("first");
  util::Ref<Container> second = makeContainer("second");
  util::Ref<Component> child = makeNamed("child");
  first->add(child.get());
  second->add(child.get());
  EXPECT_EQ(first->getComponentCount(), 0u);
  EXPECT_EQ(childNames(*second), (std::vector<std::string>{"child"}));
  EXPECT_EQ(child->getParent(), second.get());
  EXPECT_EQ(child->getRefCount(), 2);
}

TEST(ContainerTest, AddingAChildAgainMovesItWithinTheContainer) {
  struct Case {
    unsigned int index;
    std::vector<std::string> order;
  };
  // The index names a position in the list as it is before the move.
  std::vector<Case> const cases = {
      {0, {"b", "a", "c"}},
      {1, {"a", "b", "c"}},
      {2, {"a", "b", "c"}},
      {3, {"a", "c", "b"}},
  };
  // With a, b, c, b sits at index 1: index 0 puts it before a; index 1 or 2 leaves it where it is,
  // since both name a spot next to b; index 3 puts it last.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.index);
    util::Ref<Container> container = make<Container>();
    util::Ref<Component> a = makeNamed("a");
    util::Ref<Component> b = makeNamed("b");
    util::Ref<Component> cc = makeNamed("c");
    container->add(a.get());
    container->add(b.get());
    container->add(cc.get());
    container->add(b.get(), c.index);
    EXPECT_EQ(childNames(*container), c.order);
    // Re-adding a present child only reorders it, so it keeps a single hold.
    EXPECT_EQ(b->getRefCount(), 2);
  }
}

// Four adds are refused: index 5 past the one child of root, root into its own descendant, inner
// into itself, and null. Each is logged, and the refused add of leaf does not detach it from
// inner.
TEST(ContainerTest, RefusedInsertionsLeaveTheTreeUnchanged) {
  test::LogCapture log;
  util::Ref<Container> root = makeContainer("root");
  util::Ref<Container> inner = makeContainer("inner");
  util::Ref<Component> leaf = makeNamed("leaf");
  root->add(inner.get());
  inner->add(leaf.get());
  root->add(leaf.get(), 5u);
  inner->add(root.get());
  inner->add(inner.get());
  root->add(nullptr);
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"inner"}));
  EXPECT_EQ(childNames(*inner), (std::vector<std::string>{"leaf"}));
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(log.count("Container::add"), 4);
}

// With one child, index 1 is already past the end, so the lookup and both removals each log "out
// of range" (3 in all) and change nothing.
TEST(ContainerTest, IndexesPastTheEndAreRefused) {
  test::LogCapture log;
  util::Ref<Container> c = make<Container>();
  util::Ref<Component> a = makeNamed("a");
  c->add(a.get());
  EXPECT_EQ(c->getComponent(1), nullptr);
  c->remove(1u);
  c->remove(7u);
  EXPECT_EQ(childNames(*c), (std::vector<std::string>{"a"}));
  EXPECT_EQ(log.count("out of range"), 3);
}

// Removing a component that is not a child does nothing and never reaches the layout. The real
// removal clears the parent and drops the hold, so the count falls back to 1.
TEST(ContainerTest, RemoveUnlinksAndReleases) {
  util::Ref<RecordingLayout> layout = make<RecordingLayout>();
  util::Ref<Container> c = make<Container>();
  c->setLayout(layout.get());
  util::Ref<Component> a = makeNamed("a");
  util::Ref<Component> stranger = makeNamed("stranger");
  c->add(a.get());
  c->remove(stranger.get());
  c->remove(a.get());
  EXPECT_EQ(c->getComponentCount(), 0u);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(a->getRefCount(), 1);
  EXPECT_EQ(layout->calls, (std::vector<std::string>{"add:a", "remove:a"}));
}

TEST(ContainerTest, RemoveAllTakesTheLastChildFirst) {
  util::Ref<RecordingLayout> layout = make<RecordingLayout>();
  util::Ref<Container> c = make<Container>();
  c->setLayout(layout.get());
  for (char const* name : {"a", "b", "c"}) {
    // The temporary Ref dies at the end of the statement, so the container's hold is the only
    // thing keeping each child alive.
    c->add(makeNamed(name).get());
  }
  // The add calls are cleared so that only the removal order is checked, which runs from the
  // highest index down.
  layout->calls.clear();
  c->removeAll();
  EXPECT_EQ(layout->calls, (std::vector<std::string>{"remove:c", "remove:b", "remove:a"}));
}

// Switching layouts takes every child out of the old layout and adds it to the new one without its
// constraint; a's constraint shows only in the old layout's first entry.
TEST(ContainerTest, SetLayoutMovesEveryChildWithoutConstraints) {
  util::Ref<RecordingLayout> first = make<RecordingLayout>();
  util::Ref<RecordingLayout> second = make<RecordingLayout>();
  util::Ref<Container> c = make<Container>();
  c->setLayout(first.get());
  int const constraint = 1;
  c->add(makeNamed("a").get(), &constraint);
  c->add(makeNamed("b").get());
  c->setLayout(second.get());
  // Setting the same layout again makes no calls. The old layout is released back to 1, and the
  // new one is held once (count 2).
  c->setLayout(second.get());
  EXPECT_EQ(first->calls, (std::vector<std::string>{"add:a+", "add:b", "remove:a", "remove:b"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"add:a", "add:b"}));
  EXPECT_EQ(first->getRefCount(), 1);
  EXPECT_EQ(second->getRefCount(), 2);
}

// Index 0 brings d to the front, and index 9, past the end, puts it last.
TEST(ContainerTest, ZOrderMovesAChild) {
  test::LogCapture log;
  util::Ref<Container> c = make<Container>();
  util::Ref<Component> a = makeNamed("a");
  util::Ref<Component> b = makeNamed("b");
  util::Ref<Component> d = makeNamed("d");
  c->add(a.get());
  c->add(b.get());
  c->add(d.get());
  c->setComponentZOrder(d.get(), 0);
  EXPECT_EQ(childNames(*c), (std::vector<std::string>{"d", "a", "b"}));
  c->setComponentZOrder(d.get(), 9);
  EXPECT_EQ(childNames(*c), (std::vector<std::string>{"a", "b", "d"}));
  util::Ref<Component> stranger = makeNamed("stranger");
  // A non-child answers 0, the same as the first child, so 0 alone does not prove membership.
  EXPECT_EQ(c->getComponentZOrder(stranger.get()), 0u);
  c->setComponentZOrder(stranger.get(), 1);
  EXPECT_EQ(childNames(*c), (std::vector<std::string>{"a", "b", "d"}));
  // One log entry is expected across the past-end index and the stranger's move, and the
  // stranger's move leaves the order unchanged.
  EXPECT_EQ(log.count("setComponentZOrder"), 1);
}

// Destruction unlinks the children in index order (a, then b), which differs from removeAll's
// last-first order. It also releases the layout, so its count returns to 1.
TEST(ContainerTest, DestructionUnlinksAndReleasesEveryChild) {
  util::Ref<Component> a = makeNamed("a");
  util::Ref<RecordingLayout> layout = make<RecordingLayout>();
  {
    util::Ref<Container> c = make<Container>();
    c->setLayout(layout.get());
    c->add(a.get());
    c->add(makeNamed("b").get());
    layout->calls.clear();
  }
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(a->getRefCount(), 1);
  EXPECT_EQ(layout->calls, (std::vector<std::string>{"remove:a", "remove:b"}));
  EXPECT_EQ(layout->getRefCount(), 1);
}

// root (displayable, validate root)
//   outer (flow)
//     island (absolute layout: a validate root)
//       leaf
TEST(ContainerTest, InvalidationClimbsToTheNearestValidateRootAndStopsThere) {
  // The island's AbsoluteLayout makes it a validate root, so the leaf's nearest root is the
  // island, while outer's is the displayable root.
  util::Ref<DisplayableRoot> root = make<DisplayableRoot>();
  util::Ref<Container> outer = makeContainer("outer");
  util::Ref<Container> island = makeContainer("island");
  util::Ref<ui::AbsoluteLayout> absolute = make<ui::AbsoluteLayout>();
  island->setLayout(absolute.get());
  util::Ref<Component> leaf = makeNamed("leaf");
  root->add(outer.get());
  outer->add(island.get());
  island->add(leaf.get());
  root->validate();
  ASSERT_TRUE(root->isValid() && outer->isValid() && island->isValid() && leaf->isValid());
  EXPECT_TRUE(island->isValidateRoot());
  EXPECT_EQ(ui::Utilities::getValidateRoot(*leaf), island.get());
  EXPECT_EQ(ui::Utilities::getValidateRoot(*outer), root.get());

  // Invalidation marks the leaf and then the island, and stops at the island, so outer and root
  // stay valid.
  leaf->invalidate();
  EXPECT_FALSE(leaf->isValid());
  EXPECT_FALSE(island->isValid());
  EXPECT_TRUE(outer->isValid());
  EXPECT_TRUE(root->isValid());

  // Outer has no validate root between itself and root, so its invalidation reaches root.
  outer->invalidate();
  EXPECT_FALSE(root->isValid());
}

// Outer is not in a displayable tree, so validate neither lays it out nor marks it valid.
TEST(ContainerTest, ValidationLaysOutOnlyDisplayableInvalidContainers) {
  util::Ref<RecordingLayout> layout = make<RecordingLayout>();
  util::Ref<Container> outer = makeContainer("outer");
  outer->setLayout(layout.get());
  outer->validate();
  EXPECT_TRUE(layout->calls.empty());
  EXPECT_FALSE(outer->isValid());

  util::Ref<DisplayableRoot> root = make<DisplayableRoot>();
  root->add(outer.get());
  // Once outer is under the displayable root, validating the root lays outer out exactly once;
  // validating outer again while it is valid makes no layout call.
  root->validate();
  EXPECT_EQ(layout->calls, (std::vector<std::string>{"layout"}));
  EXPECT_TRUE(outer->isValid());
  outer->validate();
  EXPECT_EQ(layout->calls.size(), 1u);
}

TEST(ContainerTest, AValidContainerStillValidatesItsChildren) {
  util::Ref<RecordingLayout> layout = make<RecordingLayout>();
  util::Ref<Container> outer = makeContainer("outer");
  outer->setLayout(layout.get());
  util::Ref<Container> island = makeContainer("island");
  util::Ref<ui::AbsoluteLayout> absolute = make<ui::AbsoluteLayout>();
  island->setLayout(absolute.get());
  util::Ref<Component> leaf = makeNamed("leaf");
  leaf->setPreferredSize(7, 8);
  util::Ref<DisplayableRoot> root = make<DisplayableRoot>();
  root->add(outer.get());
  outer->add(island.get());
  island->add(leaf.get());
  root->validate();
  EXPECT_EQ(leaf->getSize(), Dimension(7, 8));
  layout->calls.clear();

  // A new preferred size invalidates the leaf and its validate root, the island, but not outer.
  leaf->setPreferredSize(9, 9);
  ASSERT_TRUE(outer->isValid());
  ASSERT_FALSE(island->isValid());
  // Outer is valid, so its own layout is skipped, but validation still descends to the invalid
  // island, which resizes the leaf to 9 x 9.
  outer->validate();
  EXPECT_TRUE(layout->calls.empty());
  EXPECT_TRUE(island->isValid());
  EXPECT_EQ(leaf->getSize(), Dimension(9, 9));
}

// root (0, 0, 200, 200)
//   panel at (10, 20) with a border of 5: child positions are inside the container's space
//     a at (5, 5, 50, 50), index 0
//     b at (30, 30, 50, 50), index 1, overlapping a
//     hidden at (100, 100, 20, 20), invisible
//     nested at (100, 5, 60, 60)
//       deep at (10, 10, 10, 10)
class HitTestingTest : public testing::Test {
 protected:
  // The root, panel and nested containers get a null layout, so the bounds set by hand below are
  // the ones tested. The 5-unit border does not shift child coordinates: a at (5, 5) lies at (15,
  // 25) in root.
  void SetUp() override {
    root->setBounds(0, 0, 200, 200);
    root->setLayout(nullptr);
    panel->setLayout(nullptr);
    nested->setLayout(nullptr);
    util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(5, 5, 5, 5);
    panel->setBorder(border.get());
    root->add(panel.get());
    panel->add(a.get());
    panel->add(b.get());
    panel->add(hidden.get());
    panel->add(nested.get());
    nested->add(deep.get());
    panel->setBounds(10, 20, 180, 170);
    a->setBounds(5, 5, 50, 50);
    b->setBounds(30, 30, 50, 50);
    hidden->setBounds(100, 100, 20, 20);
    hidden->setVisible(false);
    nested->setBounds(100, 5, 60, 60);
    deep->setBounds(10, 10, 10, 10);
  }

  util::Ref<Container> root = makeContainer("root");
  util::Ref<Container> panel = makeContainer("panel");
  util::Ref<Component> a = makeNamed("a");
  util::Ref<Component> b = makeNamed("b");
  util::Ref<Component> hidden = makeNamed("hidden");
  util::Ref<Container> nested = makeContainer("nested");
  util::Ref<Component> deep = makeNamed("deep");
};

TEST_F(HitTestingTest, FindComponentAtAnswersTheDeepestVisibleComponent) {
  struct Case {
    Point p;  // In the root's coordinates.
    char const* found;
  };
  std::vector<Case> const cases = {
      {Point(15, 25), "a"},        // a's top-left corner: edges are inside
      {Point(50, 60), "a"},        // inside both a and b: index 0 is on top
      {Point(80, 90), "b"},        // only b
      {Point(12, 22), "panel"},    // in the border: no child
      {Point(115, 125), "panel"},  // the invisible child is skipped
      {Point(125, 40), "deep"},    // through the nested container
      {Point(150, 80), "nested"},  // nested, outside deep
      {Point(195, 195), "root"},   // outside the panel
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.found);
    // With panel at (10, 20), (125, 40) becomes (115, 20) in panel, (15, 15) in nested and (5, 5)
    // in deep, so deep is found.
    Component* found = root->findComponentAt(c.p);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->getName(), c.found);
    // The two-coordinate overload must return the same component as the Point overload.
    EXPECT_EQ(root->findComponentAt(c.p.getX(), c.p.getY()), found);
  }
}

// Coordinates are in the panel's space, and only direct children are checked, including invisible
// ones. (115, 20) gives nested, not deep inside it, and a point no child covers gives null rather
// than the panel.
TEST_F(HitTestingTest, GetComponentAtLooksAtDirectChildrenVisibleOrNot) {
  EXPECT_EQ(panel->getComponentAt(110, 110), hidden.get());
  EXPECT_EQ(panel->getComponentAt(Point(40, 40)), a.get());
  EXPECT_EQ(panel->getComponentAt(115, 20), nested.get());
  EXPECT_EQ(panel->getComponentAt(170, 160), nullptr);
}

TEST_F(HitTestingTest, PointsConvertThroughNestedContainers) {
  struct Case {
    Component const* from;
    Point p;
    Component const* to;
    Point expected;
  };
  // deep's origin is at (110, 15) in panel and (120, 35) in root, so (1, 2) maps to (121, 37). a
  // and b differ by 25 each way. The fractional 0.5 is kept: 110.5 - 5 = 105.5.
  std::vector<Case> const cases = {
      {deep.get(), Point(1, 2), root.get(), Point(121, 37)},
      {root.get(), Point(121, 37), deep.get(), Point(1, 2)},
      {a.get(), Point(0, 0), b.get(), Point(-25, -25)},
      {deep.get(), Point(0.5, 0), a.get(), Point(105.5, 10)},
      {panel.get(), Point(3, 4), panel.get(), Point(3, 4)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from->getName() << " to " << c.to->getName());
    EXPECT_EQ(ui::Utilities::convertPoint(*c.from, c.p, *c.to), c.expected);
  }
  // The same offset of (110, 15) applies when stopping at panel instead of root.
  EXPECT_EQ(ui::Utilities::convertPointToAncestor(Point(1, 2), *deep, panel.get()), Point(111, 17));
  EXPECT_EQ(ui::Utilities::convertPointFromAncestor(Point(111, 17), panel.get(), *deep), Point(1, 2));
}

TEST_F(HitTestingTest, ComponentsOfDifferentTreesDoNotConvert) {
  util::Ref<Component> elsewhere = makeNamed("elsewhere");
  elsewhere->setBounds(3, 3, 3, 3);
  // Components with no common root convert to (0, 0), whatever the input.
  EXPECT_EQ(ui::Utilities::convertPoint(*deep, Point(1, 1), *elsewhere), Point(0, 0));
  EXPECT_EQ(ui::Utilities::getRoot(*deep), root.get());
  EXPECT_EQ(ui::Utilities::getRoot(*elsewhere), elsewhere.get());
  // A lone component is its own root, but since it is not a validate root it has none.
  EXPECT_EQ(ui::Utilities::getValidateRoot(*elsewhere), nullptr);
}

}  // namespace
