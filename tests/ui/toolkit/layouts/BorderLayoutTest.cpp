/*
 * Checks where BorderLayout puts children given north, south, west, east or centre locations, each
 * passed as the address of a constant. It also checks how the slot sizes and gaps add up to
 * container sizes, and how the layout reacts to switching layouts, removal, an unknown location
 * and its default gaps. Insets read top, left, bottom, right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/BorderLayout.h"

namespace {

using test::Leaf;
using ui::BorderLayoutLocation;
using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

BorderLayoutLocation const north = ui::BORDER_LAYOUT_LOCATION_NORTH;
BorderLayoutLocation const south = ui::BORDER_LAYOUT_LOCATION_SOUTH;
BorderLayoutLocation const west = ui::BORDER_LAYOUT_LOCATION_WEST;
BorderLayoutLocation const east = ui::BORDER_LAYOUT_LOCATION_EAST;
BorderLayoutLocation const center = ui::BORDER_LAYOUT_LOCATION_CENTER;

// A maximum this large lets a child stretch across its whole slot.
Dimension const unbounded(1000000, 1000000);

// One placement case: the container's size and insets, its children with preferred, minimum and
// maximum sizes, each child's location, and the bounds expected.
struct BorderCase {
  char const* name;
  double width;
  double height;
  Insets insets;
  std::vector<Leaf> children;
  // A null location puts the child in the centre, as the third case shows.
  std::vector<void const*> locations;
  std::vector<Rectangle> expected;
};

TEST(BorderLayoutTest, PlacesTheFiveSlots) {
  // A child grows toward its slot up to its maximum and is centred in whatever space is left. In
  // the overflow case, (300 - 400) / 2 gives x = -50 and (200 - 50) / 2 gives y = 75. The east
  // child grows from 100 to its maximum of 120, at y = (200 - 120) / 2 = 40.
  std::vector<BorderCase> const cases = {
      // top 1, bottom 197, left 2, right 296; north takes 20 + 6, south 30 + 6, leaving
      // 134 between; west takes 40 + 6, east 50 + 6, the centre the remaining 192.
      {"all five with insets",
       300,
       200,
       Insets(1, 2, 3, 4),
       {{Dimension(10, 20), {}, unbounded},
        {Dimension(10, 30), {}, unbounded},
        {Dimension(40, 10), {}, unbounded},
        {Dimension(50, 10), {}, unbounded},
        {Dimension(10, 10), {}, unbounded}},
       {&north, &south, &west, &east, &center},
       {Rectangle(2, 1, 294, 20), Rectangle(2, 167, 294, 30), Rectangle(2, 27, 40, 134),
        Rectangle(246, 27, 50, 134), Rectangle(48, 27, 192, 134)}},
      // The maximum width keeps the north child at 100, centred in 300.
      {"north held by its maximum",
       300,
       200,
       Insets(),
       {{Dimension(50, 40), {}, Dimension(100, 40)}},
       {&north},
       {Rectangle(100, 0, 100, 40)}},
      // A leaf without a set maximum stays at its preferred size; halves truncate.
      {"centre at its preferred size",
       301,
       201,
       Insets(),
       {{Dimension(50, 40)}},
       {nullptr},
       {Rectangle(125, 80, 50, 40)}},
      // A minimum larger than the space overflows it on both sides.
      {"minimum overflows",
       300,
       200,
       Insets(),
       {{Dimension(400, 50)}},
       {&center},
       {Rectangle(-50, 75, 400, 50)}},
      {"west and east shorter than the space",
       300,
       200,
       Insets(),
       {{Dimension(30, 60)}, {Dimension(40, 100), {}, Dimension(40, 120)}},
       {&west, &east},
       {Rectangle(0, 70, 30, 60), Rectangle(260, 40, 40, 120)}},
  };
  // Each case gets a new layout and container, so no slot carries over.
  for (BorderCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::BorderLayout> layout = test::make<ui::BorderLayout>();
    util::Ref<ui::Container> container =
        test::makeLaidOutContainer(layout.get(), c.width, c.height, c.insets, c.children, c.locations);
    layout->layoutContainer(*container);
    EXPECT_EQ(test::boundsOfChildren(*container), c.expected);
  }
}

TEST(BorderLayoutTest, SizesAddTheSlotsAroundTheCentre) {
  util::Ref<ui::BorderLayout> layout = test::make<ui::BorderLayout>();
  util::Ref<ui::Container> container = test::makeLaidOutContainer(layout.get(), 10, 10, Insets(1, 2, 3, 4),
                                                                  {{Dimension(10, 20), Dimension(1, 2)},
                                                                   {Dimension(10, 30), Dimension(1, 3)},
                                                                   {Dimension(40, 10), Dimension(4, 1)},
                                                                   {Dimension(50, 10), Dimension(5, 1)},
                                                                   {Dimension(10, 10), Dimension(1, 1)}},
                                                                  {&north, &south, &west, &east, &center});
  // Height: 20 + 6 + 30 + 6 + 10; width: 40 + 6 + 50 + 6 + 10; plus insets (6, 4).
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(112 + 6, 72 + 4));
  // Height: 2 + 6 + 3 + 6 + 1; width: 4 + 6 + 5 + 6 + 1.
  EXPECT_EQ(layout->getMinimumSize(*container), Dimension(22 + 6, 18 + 4));
  util::Ref<ui::BorderLayout> emptyLayout = test::make<ui::BorderLayout>();
  util::Ref<ui::Container> empty =
      test::makeLaidOutContainer(emptyLayout.get(), 10, 10, Insets(1, 2, 3, 4), {});
  // With no children only the insets remain: 2 + 4 wide and 1 + 3 high.
  EXPECT_EQ(emptyLayout->getPreferredSize(*empty), Dimension(6, 4));
  EXPECT_EQ(emptyLayout->getMaximumSize(*empty), Dimension(1000000, 1000000));
}

// The children are added with no layout, so they carry no location. On the switch the last child
// ends up in the centre at ((300 - 20) / 2, (200 - 20) / 2) = (140, 90), while the first is
// neither placed nor held.
TEST(BorderLayoutTest, SwitchingToABorderLayoutCentresOnlyTheLastChild) {
  util::Ref<ui::Container> container =
      test::makeLaidOutContainer(nullptr, 300, 200, Insets(), {{Dimension(10, 10)}, {Dimension(20, 20)}});
  container->getComponent(0)->setBounds(1, 1, 1, 1);
  util::Ref<ui::BorderLayout> layout = test::make<ui::BorderLayout>();
  container->setLayout(layout.get());
  layout->layoutContainer(*container);
  EXPECT_EQ(test::boundsOfChildren(*container),
            (std::vector<Rectangle>{Rectangle(1, 1, 1, 1), Rectangle(140, 90, 20, 20)}));
  // The layout holds a reference only to the child it placed.
  EXPECT_EQ(container->getComponent(0)->getRefCount(), 1);
  EXPECT_EQ(container->getComponent(1)->getRefCount(), 2);
}

// Removing the north child releases the layout's reference, leaving only the test's. The preferred
// size falls to the centre's 20 by 20, with no gap added.
TEST(BorderLayoutTest, RemovingAChildClearsItsSlot) {
  util::Ref<ui::BorderLayout> layout = test::make<ui::BorderLayout>();
  util::Ref<ui::Container> container = test::makeLaidOutContainer(
      layout.get(), 100, 100, Insets(), {{Dimension(10, 30)}, {Dimension(20, 20)}}, {&north, &center});
  util::Ref<ui::Component> northChild(container->getComponent(0));
  container->remove(northChild.get());
  EXPECT_EQ(northChild->getRefCount(), 1);
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(20, 20));
}

// A location that names no slot is logged once from addLayoutComponent. The child is never placed,
// so its bounds stay empty and it adds nothing to the size.
TEST(BorderLayoutTest, AnUnknownLocationIsRefused) {
  test::LogCapture log;
  int const nowhere = 9;
  util::Ref<ui::BorderLayout> layout = test::make<ui::BorderLayout>();
  util::Ref<ui::Container> container =
      test::makeLaidOutContainer(layout.get(), 100, 100, Insets(), {{Dimension(10, 30)}}, {&nowhere});
  layout->layoutContainer(*container);
  EXPECT_EQ(container->getComponent(0)->getBounds(), Rectangle());
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(0, 0));
  EXPECT_EQ(log.count("BorderLayout::addLayoutComponent"), 1);
}

// Both gaps default to 6, the value used in the sums above, and the setters also accept 0.
TEST(BorderLayoutTest, DefaultsAndAccessors) {
  ui::BorderLayout layout;
  EXPECT_EQ(layout.getHorizontalGap(), 6);
  EXPECT_EQ(layout.getVerticalGap(), 6);
  layout.setHorizontalGap(0);
  layout.setVerticalGap(1);
  EXPECT_EQ(layout.getHorizontalGap(), 0);
  EXPECT_EQ(layout.getVerticalGap(), 1);
}

}  // namespace
