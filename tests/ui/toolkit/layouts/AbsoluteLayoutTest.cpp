/*
 * Checks that AbsoluteLayout leaves children where they were placed and gives each its preferred
 * size, and how it reports container sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"

namespace {

using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

TEST(AbsoluteLayoutTest, KeepsLocationsAndGivesPreferredSizes) {
  util::Ref<ui::AbsoluteLayout> layout = test::make<ui::AbsoluteLayout>();
  util::Ref<ui::Container> container = test::makeLaidOutContainer(layout.get(), 100, 100, Insets(5, 5, 5, 5),
                                                                  {{Dimension(30, 40)}, {Dimension(10, 10)}});
  container->getComponent(0)->setLocation(10, 20);
  // The set size of 99 by 99 is replaced by the preferred 10 by 10, while the fractional location
  // is kept.
  container->getComponent(1)->setBounds(Rectangle(50.5, 5.0, 99.0, 99.0));
  layout->layoutContainer(*container);
  EXPECT_EQ(test::boundsOfChildren(*container),
            (std::vector<Rectangle>{Rectangle(10, 20, 30, 40), Rectangle(50.5, 5.0, 10.0, 10.0)}));
  // The far corners: (10 + 30, 20 + 40) and (50 + 10, 5 + 10), from whole locations; no insets.
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(60, 60));
  EXPECT_EQ(layout->getMinimumSize(*container), Dimension(60, 60));
  // Under this layout the container reports itself as a validate root.
  EXPECT_TRUE(container->isValidateRoot());
}

TEST(AbsoluteLayoutTest, AnEmptyContainerHasNoSize) {
  util::Ref<ui::AbsoluteLayout> layout = test::make<ui::AbsoluteLayout>();
  util::Ref<ui::Container> container =
      test::makeLaidOutContainer(layout.get(), 100, 100, Insets(5, 5, 5, 5), {});
  // With no children the preferred size is 0 by 0 even with insets of 5, and the maximum is
  // 1000000 each way.
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(0, 0));
  EXPECT_EQ(layout->getMaximumSize(*container), Dimension(1000000, 1000000));
}

}  // namespace
