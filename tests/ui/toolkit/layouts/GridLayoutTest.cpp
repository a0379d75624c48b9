/*
 * Checks the grid layout, which derives a rows by columns grid from the requested counts and the
 * child count, splits the inner area into equal cells separated by gaps, and places children in
 * them row by row. A table test lays out containers whose sizes give 60 x 50 cells and compares
 * each child's bounds. A second table checks that size hints are a grid of cells sized by the
 * largest visible child's preferred or minimum size. A third test checks the defaults and setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/GridLayout.h"

namespace {

using test::Leaf;
using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

// One scenario: requested rows and columns with zero for an unset count, container size and
// insets, the children, and the expected bounds in child order.
struct GridCase {
  char const* name;
  unsigned int rows;
  unsigned int columns;
  double width;
  double height;
  Insets insets;
  std::vector<Leaf> children;
  std::vector<Rectangle> expected;
};

// Leaves with one small preferred size; each still receives its full cell.
std::vector<Leaf> children(unsigned int count) {
  return std::vector<Leaf>(count, {Dimension(5, 5)});
}

// Worked numbers: 192 = 3 x 60 + 2 x 6 and 106 = 2 x 50 + 6. Four rows for two children give one
// column, and the 50-high cells show that the grid then uses only two rows. Insets (10, 20, 3, 0)
// leave 146 - 20 = 126 by 63 - 13 = 50. Unlike in the box and flow layouts, an invisible child
// still receives its cell.
TEST(GridLayoutTest, FillsCellsRowByRow) {
  // Gaps are 6; sizes are chosen so that cells come out 60 x 50 unless stated.
  std::vector<GridCase> const cases = {
      // 2 rows for 5 children make 3 columns; the sixth cell stays empty.
      {"two rows of three",
       2,
       0,
       192,
       106,
       Insets(),
       children(5),
       {Rectangle(0, 0, 60, 50), Rectangle(66, 0, 60, 50), Rectangle(132, 0, 60, 50),
        Rectangle(0, 56, 60, 50), Rectangle(66, 56, 60, 50)}},
      {"columns given",
       0,
       2,
       126,
       106,
       Insets(),
       children(3),
       {Rectangle(0, 0, 60, 50), Rectangle(66, 0, 60, 50), Rectangle(0, 56, 60, 50)}},
      {"more rows than children",
       4,
       0,
       60,
       106,
       Insets(),
       children(2),
       {Rectangle(0, 0, 60, 50), Rectangle(0, 56, 60, 50)}},
      {"insets",
       1,
       0,
       146,
       63,
       Insets(10, 20, 3, 0),
       children(2),
       {Rectangle(20, 10, 60, 50), Rectangle(86, 10, 60, 50)}},
      // Neither rows nor columns: one row rather than a division by zero.
      {"zero grid",
       0,
       0,
       192,
       50,
       Insets(),
       children(3),
       {Rectangle(0, 0, 60, 50), Rectangle(66, 0, 60, 50), Rectangle(132, 0, 60, 50)}},
      {"invisible keeps its cell",
       1,
       0,
       192,
       50,
       Insets(),
       {{Dimension(5, 5)}, {Dimension(5, 5), {}, {}, false}, {Dimension(5, 5)}},
       {Rectangle(0, 0, 60, 50), Rectangle(66, 0, 60, 50), Rectangle(132, 0, 60, 50)}},
      // Cells of 88 / 3: locations keep the fraction, sizes are whole.
      {"fractional cells",
       1,
       0,
       100,
       20,
       Insets(),
       children(3),
       {Rectangle(0, 0, 29, 20), Rectangle(6 + 88.0 / 3, 0.0, 29.0, 20.0),
        Rectangle((6 + 88.0 / 3) * 2, 0.0, 29.0, 20.0)}},
      {"empty", 2, 2, 100, 100, Insets(1, 1, 1, 1), {}, {}},
  };
  for (GridCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::GridLayout> layout = test::make<ui::GridLayout>(c.rows, c.columns);
    util::Ref<ui::Container> container =
        test::makeLaidOutContainer(layout.get(), c.width, c.height, c.insets, c.children);
    layout->layoutContainer(*container);
    // In the fractional case, 100 minus two gaps leaves 88, so column i starts at i x (6 + 88 / 3)
    // while every width truncates to 29.
    EXPECT_EQ(test::boundsOfChildren(*container), c.expected);
  }
}

TEST(GridLayoutTest, SizesAreCellsOfTheLargestVisibleChild) {
  struct Case {
    char const* name;
    unsigned int rows;
    unsigned int columns;
    std::vector<Leaf> children;
    Dimension preferred;
    Dimension minimum;
  };
  std::vector<Leaf> const five = {
      {Dimension(30, 20), Dimension(3, 2)},
      {Dimension(10, 10), Dimension(1, 1)},
      {Dimension(20, 15), Dimension(2, 4)},
      {Dimension(10, 10), Dimension(1, 1)},
      // Invisible: takes a cell but does not size the cells.
      {Dimension(100, 100), Dimension(50, 50), {}, false},
  };
  // Cells take the largest visible preferred size, 30 x 20, and minimum size, 3 x 4. One column
  // stacks five cells with four gaps, and a zero grid puts five cells in one row.
  std::vector<Case> const cases = {
      // 3 columns x 2 rows of 30 x 20 cells; 3 x 4 for the minimum.
      {"two rows", 2, 0, five, Dimension(3 * 30 + 2 * 6, 2 * 20 + 6), Dimension(3 * 3 + 2 * 6, 2 * 4 + 6)},
      {"one column", 0, 1, five, Dimension(30, 5 * 20 + 4 * 6), Dimension(3, 5 * 4 + 4 * 6)},
      {"zero grid is one row", 0, 0, five, Dimension(5 * 30 + 4 * 6, 20), Dimension(5 * 3 + 4 * 6, 4)},
      {"empty", 2, 3, {}, Dimension(0, 0), Dimension(0, 0)},
  };
  // Insets add 6 across and 4 down to every expectation, including the empty case, which has
  // neither cells nor gaps.
  Insets const insets(1, 2, 3, 4);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::GridLayout> layout = test::make<ui::GridLayout>(c.rows, c.columns);
    util::Ref<ui::Container> container = test::makeLaidOutContainer(layout.get(), 10, 10, insets, c.children);
    EXPECT_EQ(layout->getPreferredSize(*container), Dimension(c.preferred.width + 6, c.preferred.height + 4));
    EXPECT_EQ(layout->getMinimumSize(*container), Dimension(c.minimum.width + 6, c.minimum.height + 4));
  }
}

// Defaults are one row, no column count and gaps of 6; a row count of 0 is stored as given.
TEST(GridLayoutTest, DefaultsAndAccessors) {
  ui::GridLayout layout;
  EXPECT_EQ(layout.getRowCount(), 1u);
  EXPECT_EQ(layout.getColumnCount(), 0u);
  EXPECT_EQ(layout.getHorizontalGap(), 6);
  EXPECT_EQ(layout.getVerticalGap(), 6);
  layout.setRowCount(0);
  layout.setColumnCount(4);
  layout.setHorizontalGap(1);
  layout.setVerticalGap(2);
  EXPECT_EQ(layout.getRowCount(), 0u);
  EXPECT_EQ(layout.getColumnCount(), 4u);
  EXPECT_EQ(layout.getHorizontalGap(), 1);
  EXPECT_EQ(layout.getVerticalGap(), 2);
}

}  // namespace
