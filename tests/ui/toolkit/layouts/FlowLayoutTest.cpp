/*
 * Checks the flow layout, which places visible children left to right at their preferred sizes,
 * wraps to a new row when the next child would pass the width, aligns each row horizontally and
 * centres each child vertically in its row. A value-parameterised suite runs one FlowCase for each
 * alignment, inset, visibility and rounding scenario, and names each instance after its case.
 * Separate tests check that size hints describe a single row with gaps counted over all children,
 * and check the defaults and accessors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/FlowLayout.h"

namespace {

using test::Leaf;
using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

// One scenario: alignment, container width (the height is always 100), insets, the children, and
// the expected bounds in child order.
struct FlowCase {
  std::string name;
  ui::HorizontalAlignment alignment;
  double width;
  Insets insets;
  std::vector<Leaf> children;
  std::vector<Rectangle> expected;
};

// Lets GoogleTest print a failing parameter by its name instead of its raw bytes.
void PrintTo(FlowCase const& c, std::ostream* os) {
  *os << c.name;
}

class FlowLayoutCases : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowLayoutCases, PlacesChildren) {
  FlowCase const& c = GetParam();
  // A fresh layout per parameter, so one case's setAlignment call never reaches another case.
  util::Ref<ui::FlowLayout> layout = test::make<ui::FlowLayout>();
  layout->setAlignment(c.alignment);
  util::Ref<ui::Container> container =
      test::makeLaidOutContainer(layout.get(), c.width, 100, c.insets, c.children);
  // Insets offset and centre the rows: insets 4 and 10 leave 86 units, so the centred first row
  // sits at 4 and the wrapped child at 4 + (86 - 40) / 2 = 27.
  layout->layoutContainer(*container);
  EXPECT_EQ(test::boundsOfChildren(*container), c.expected);
}

// Three children 40 wide with gap 6 in 100 units: two fit (40 + 6 + 40 = 86), the third
// wraps to a second row 20 + 6 below. Each child is centred vertically in its row.
std::vector<Leaf> const threeChildren = {{Dimension(40, 20)}, {Dimension(40, 10)}, {Dimension(40, 20)}};

// In the centre case the first row is 86 wide, so it starts at (100 - 86) / 2 = 7 and the second
// child at 7 + 40 + 6 = 53, placed 5 lower to centre 10 in 20; the wrapped child starts at (100 -
// 40) / 2 = 30. Right alignment starts the rows at 14 and 60. A child wider than the container is
// centred alone at (100 - 150) / 2 = -25. A hidden child keeps an empty rectangle while the others
// centre as if it were absent.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlowLayoutCases,
    testing::Values(FlowCase{"center",
                             ui::ALIGN_HORIZONTAL_CENTER,
                             100,
                             Insets(),
                             threeChildren,
                             {Rectangle(7, 0, 40, 20), Rectangle(53, 5, 40, 10), Rectangle(30, 26, 40, 20)}},
                    FlowCase{"left",
                             ui::ALIGN_HORIZONTAL_LEFT,
                             100,
                             Insets(),
                             threeChildren,
                             {Rectangle(0, 0, 40, 20), Rectangle(46, 5, 40, 10), Rectangle(0, 26, 40, 20)}},
                    FlowCase{"right",
                             ui::ALIGN_HORIZONTAL_RIGHT,
                             100,
                             Insets(),
                             threeChildren,
                             {Rectangle(14, 0, 40, 20), Rectangle(60, 5, 40, 10), Rectangle(60, 26, 40, 20)}},
                    // Rows are filled against the full width; insets only move and centre them.
                    FlowCase{"insets left",
                             ui::ALIGN_HORIZONTAL_LEFT,
                             100,
                             Insets(3, 4, 0, 10),
                             threeChildren,
                             {Rectangle(4, 3, 40, 20), Rectangle(50, 8, 40, 10), Rectangle(4, 29, 40, 20)}},
                    FlowCase{"insets center",
                             ui::ALIGN_HORIZONTAL_CENTER,
                             100,
                             Insets(3, 4, 0, 10),
                             threeChildren,
                             {Rectangle(4, 3, 40, 20), Rectangle(50, 8, 40, 10), Rectangle(27, 29, 40, 20)}},
                    FlowCase{"invisible skipped",
                             ui::ALIGN_HORIZONTAL_CENTER,
                             100,
                             Insets(),
                             {{Dimension(40, 20)}, {Dimension(40, 20), {}, {}, false}, {Dimension(40, 20)}},
                             {Rectangle(7, 0, 40, 20), Rectangle(), Rectangle(53, 0, 40, 20)}},
                    FlowCase{"too wide still fits alone",
                             ui::ALIGN_HORIZONTAL_CENTER,
                             100,
                             Insets(),
                             {{Dimension(150, 10)}, {Dimension(40, 10)}},
                             {Rectangle(-25, 0, 150, 10), Rectangle(30, 16, 40, 10)}},
                    // (101 - 86) / 2 and (15 - 10) / 2 are not whole.
                    FlowCase{"halves",
                             ui::ALIGN_HORIZONTAL_CENTER,
                             101,
                             Insets(),
                             {{Dimension(40, 15)}, {Dimension(40, 10)}},
                             {Rectangle(7.5, 0.0, 40.0, 15.0), Rectangle(53.5, 2.5, 40.0, 10.0)}},
                    FlowCase{"empty", ui::ALIGN_HORIZONTAL_CENTER, 100, Insets(1, 1, 1, 1), {}, {}}),
    [](testing::TestParamInfo<FlowCase> const& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so spaces in
      // case names become underscores.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') {
          ch = '_';
        }
      }
      return name;
    });

TEST(FlowLayoutTest, SizesAreOneRowWithGapsBetweenAllChildren) {
  util::Ref<ui::FlowLayout> layout = test::make<ui::FlowLayout>();
  util::Ref<ui::Container> container = test::makeLaidOutContainer(
      layout.get(), 10, 10, Insets(1, 2, 3, 4),
      {{Dimension(40, 20)}, {Dimension(40, 10)}, {Dimension(40, 30), {}, {}, false}});
  // 40 + 40 visible, two gaps of 6 for three children, plus insets.
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(92 + 6, 20 + 4));
  // The minimum size is the same one-row size as the preferred size.
  EXPECT_EQ(layout->getMinimumSize(*container), layout->getPreferredSize(*container));
  util::Ref<ui::Container> empty = test::makeLaidOutContainer(layout.get(), 10, 10, Insets(1, 2, 3, 4), {});
  // With no children there are no gaps, leaving only the insets 2 + 4 by 1 + 3.
  EXPECT_EQ(layout->getPreferredSize(*empty), Dimension(6, 4));
}

// Defaults are centred rows with gaps of 6, and the maximum size reads 1000000 by 1000000 for an
// empty container.
TEST(FlowLayoutTest, DefaultsAndAccessors) {
  ui::FlowLayout layout;
  EXPECT_EQ(layout.getAlignment(), ui::ALIGN_HORIZONTAL_CENTER);
  EXPECT_EQ(layout.getHorizontalGap(), 6);
  EXPECT_EQ(layout.getVerticalGap(), 6);
  layout.setHorizontalGap(2);
  layout.setVerticalGap(3);
  EXPECT_EQ(layout.getHorizontalGap(), 2);
  EXPECT_EQ(layout.getVerticalGap(), 3);
  EXPECT_EQ(layout.getMaximumSize(*test::make<ui::Container>()), Dimension(1000000, 1000000));
}

}  // namespace
