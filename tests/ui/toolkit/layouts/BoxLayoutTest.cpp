/*
 * Checks the box layout, which splits the container's inner main-axis extent among visible
 * children within their minimum and maximum sizes and places each child across the axis by the
 * alignment fraction. Each table row builds a container of leaf children through the shared test
 * helpers, lays it out and compares every child's bounds; an invisible child is left at an empty
 * rectangle. A second test checks that size hints sum the visible children along the axis, take
 * the largest across it and add the insets. A third test checks the defaults and accessors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/BoxLayout.h"

namespace {

using test::Leaf;
using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

// Used as an unbounded maximum in the leaf sizes, so such a child is limited only by its share.
double const big = 1000000;

// One layout scenario: axis, cross alignment, container size and insets, each leaf's preferred,
// minimum and maximum size with visibility, and the bounds expected for every child in order.
struct BoxCase {
  char const* name;
  ui::Axis axis;
  double alignment;
  double width;
  double height;
  Insets insets;
  std::vector<Leaf> children;
  std::vector<Rectangle> expected;
};

TEST(BoxLayoutTest, SharesTheMainAxisAndAlignsAcrossIt) {
  // Insets are given as top, left, bottom, right, as the insets row shows with x starting at 3 and
  // y at 2. In the invisible row the hidden child keeps an empty rectangle and the two visible
  // children get 50 each of 100.
  std::vector<BoxCase> const cases = {
      // Shares of 33 are cut to the maximum of 20; nothing is left to share.
      {"vertical capped at 20",
       ui::AXIS_Y,
       0.5,
       100,
       100,
       Insets(),
       std::vector<Leaf>(3, {Dimension(10, 10), Dimension(0, 0), Dimension(100, 20)}),
       {Rectangle(0, 0, 100, 20), Rectangle(0, 20, 100, 20), Rectangle(0, 40, 100, 20)}},
      // First pass: shares of 50, the first stops at 20; second pass: the other takes 80.
      {"the unbounded child takes the rest",
       ui::AXIS_Y,
       0.5,
       100,
       100,
       Insets(),
       {{Dimension(10, 10), Dimension(0, 0), Dimension(100, 20)},
        {Dimension(10, 10), Dimension(0, 0), Dimension(100, big)}},
       {Rectangle(0, 0, 100, 20), Rectangle(0, 20, 100, 80)}},
      {"cross alignment 0.5",
       ui::AXIS_Y,
       0.5,
       100,
       100,
       Insets(),
       {{Dimension(40, 10), Dimension(0, 0), Dimension(40, big)}},
       {Rectangle(30, 0, 40, 100)}},
      {"cross alignment 0",
       ui::AXIS_X,
       0,
       100,
       50,
       Insets(),
       {{Dimension(10, 10), Dimension(0, 0), Dimension(big, 20)}},
       {Rectangle(0, 0, 100, 20)}},
      {"cross alignment 1",
       ui::AXIS_X,
       1,
       100,
       50,
       Insets(),
       {{Dimension(10, 10), Dimension(0, 0), Dimension(big, 20)}},
       {Rectangle(0, 30, 100, 20)}},
      // Main extent 110 - 3 - 5 = 102, cross extent 50 - 2 - 4 = 44.
      {"insets",
       ui::AXIS_X,
       0.5,
       110,
       50,
       Insets(2, 3, 4, 5),
       std::vector<Leaf>(2, {Dimension(10, 10), Dimension(0, 0), Dimension(big, big)}),
       {Rectangle(3, 2, 51, 44), Rectangle(54, 2, 51, 44)}},
      // 100 / 3 truncates to 33 each; the last unit stays empty.
      {"truncated shares",
       ui::AXIS_X,
       0.5,
       100,
       10,
       Insets(),
       std::vector<Leaf>(3, {Dimension(10, 10), Dimension(0, 0), Dimension(big, big)}),
       {Rectangle(0, 0, 33, 10), Rectangle(33, 0, 33, 10), Rectangle(66, 0, 33, 10)}},
      {"invisible skipped",
       ui::AXIS_Y,
       0.5,
       10,
       100,
       Insets(),
       {{Dimension(10, 10), Dimension(0, 0), Dimension(big, big)},
        {Dimension(10, 10), Dimension(0, 0), Dimension(big, big), false},
        {Dimension(10, 10), Dimension(0, 0), Dimension(big, big)}},
       {Rectangle(0, 0, 10, 50), Rectangle(), Rectangle(0, 50, 10, 50)}},
      // Minimums above the shares win and overflow the container.
      {"minimums overflow",
       ui::AXIS_Y,
       0.5,
       10,
       100,
       Insets(),
       std::vector<Leaf>(2, {Dimension(10, 60), Dimension(10, 60), Dimension(10, 60)}),
       {Rectangle(0, 0, 10, 60), Rectangle(0, 60, 10, 60)}},
      {"empty", ui::AXIS_X, 0.5, 100, 100, Insets(1, 1, 1, 1), {}, {}},
  };
  // Each case gets a fresh layout and container, so no state carries between rows.
  for (BoxCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::BoxLayout> layout = test::make<ui::BoxLayout>(c.axis, c.alignment);
    util::Ref<ui::Container> container =
        test::makeLaidOutContainer(layout.get(), c.width, c.height, c.insets, c.children);
    layout->layoutContainer(*container);
    // Bounds are compared in child order, with invisible children included.
    EXPECT_EQ(test::boundsOfChildren(*container), c.expected);
  }
}

// Insets (1, 2, 3, 4) add 2 + 4 = 6 across and 1 + 3 = 4 down. Along X the preferred width is 10 +
// 30 = 40 and the height max(20, 5) = 20; along Y the width is max(10, 30) = 30 and the height 20
// + 5 = 25. The invisible third child counts in neither.
TEST(BoxLayoutTest, SizesSumAlongTheAxisAndTakeTheLargestAcross) {
  std::vector<Leaf> const children = {
      {Dimension(10, 20), Dimension(1, 2)},
      {Dimension(30, 5), Dimension(3, 4)},
      {Dimension(100, 100), Dimension(50, 50), {}, false},
  };
  Insets const insets(1, 2, 3, 4);
  struct Case {
    ui::Axis axis;
    Dimension preferred;
    Dimension minimum;
  };
  for (Case const& c : {Case{ui::AXIS_X, Dimension(40, 20), Dimension(4, 4)},
                        Case{ui::AXIS_Y, Dimension(30, 25), Dimension(3, 6)}}) {
    SCOPED_TRACE(c.axis);
    util::Ref<ui::BoxLayout> layout = test::make<ui::BoxLayout>(c.axis);
    util::Ref<ui::Container> container = test::makeLaidOutContainer(layout.get(), 10, 10, insets, children);
    EXPECT_EQ(layout->getPreferredSize(*container), Dimension(c.preferred.width + 6, c.preferred.height + 4));
    EXPECT_EQ(layout->getMinimumSize(*container), Dimension(c.minimum.width + 6, c.minimum.height + 4));
  }
}

// A default-constructed layout runs along X and centres across it, and the values given to the
// setters read back unchanged.
TEST(BoxLayoutTest, DefaultsAndAccessors) {
  ui::BoxLayout layout;
  EXPECT_EQ(layout.getAxis(), ui::AXIS_X);
  EXPECT_EQ(layout.getAlignment(), 0.5);
  layout.setAxis(ui::AXIS_Y);
  layout.setAlignment(0.25);
  EXPECT_EQ(layout.getAxis(), ui::AXIS_Y);
  EXPECT_EQ(layout.getAlignment(), 0.25);
}

}  // namespace
