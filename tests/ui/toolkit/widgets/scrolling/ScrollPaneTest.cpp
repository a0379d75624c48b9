/*
 * Exercises a scroll pane: its two bars, its viewport and headers, the layout that sizes them, and
 * the wheel. Adding a view creates a viewport, and validating the root lays the pane out, giving a
 * bar 12 units of the cross axis only when its policy and the view's size call for it. Bars and
 * viewport stay in step both ways: moving the view moves the bars, and setting a bar scrolls the
 * view and the header sharing its axis. Replacing or removing a bar, the viewport or a corner
 * detaches the old part and resynchronises the bars.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/RangeState.h"
#include "tests/ui/support/SyntheticPointer.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneUi.h"

namespace {

using test::make;
using test::Range;
using test::rangeOf;
using test::viewOf;
using ui::Dimension;
using ui::Point;
using ui::Rectangle;
using ui::ScrollBar;
using ui::ScrollPane;

// A 200 x 150 scroll pane at (0, 0) of a root that can draw, so that validation lays it out.
class ScrollPaneTest : public testing::Test {
 protected:
  // The root has no layout, so the pane keeps the bounds given here.
  void SetUp() override {
    root->setLayout(nullptr);
    root->setBounds(0, 0, 400, 400);
    pane->setBounds(0, 0, 200, 150);
    root->add(pane.get());
  }

  // The pane is laid out as part of validating its root.
  void layOut() { root->validate(); }

  util::Ref<test::DisplayableRoot> root = make<test::DisplayableRoot>();
  util::Ref<ScrollPane> pane = make<ScrollPane>();
  // Built after root, which it sends events into.
  test::SyntheticPointer pointer{*root};
};

TEST_F(ScrollPaneTest, StartsWithTwoEmptyBarsAndNoViewport) {
  EXPECT_NE(dynamic_cast<ui::ScrollPaneLayout*>(pane->getLayout()), nullptr);
  EXPECT_NE(dynamic_cast<ui::ScrollPaneUi*>(pane->getUi()), nullptr);
  EXPECT_TRUE(pane->isValidateRoot());
  EXPECT_EQ(pane->getViewport(), nullptr);
  ASSERT_NE(pane->getHorizontalScrollBar(), nullptr);
  ASSERT_NE(pane->getVerticalScrollBar(), nullptr);
  EXPECT_EQ(pane->getHorizontalScrollBar()->getOrientation(), ui::ORIENT_HORIZONTAL);
  EXPECT_EQ(pane->getVerticalScrollBar()->getOrientation(), ui::ORIENT_VERTICAL);
  // Only the two bars are children until a view is added.
  EXPECT_EQ(pane->getComponentCount(), 2u);
  // Nothing to scroll: both bars are synchronised to an empty view.
  EXPECT_EQ(rangeOf(*pane->getVerticalScrollBar()), (Range{0, 0, 0, 0}));
  EXPECT_EQ(pane->getHorizontalScrollBarPolicy(), ui::SCROLL_BAR_POLICY_AS_NEEDED);
  EXPECT_EQ((pane->getEventMask() & ui::EVENT_MASK_MOUSE_WHEEL), ui::EVENT_MASK_MOUSE_WHEEL);
}

// Whatever it is passed, the constructor leaves the view unparented and both policies at
// AS_NEEDED.
TEST(ScrollPaneConstructionTest, TheViewAndPolicyArgumentsAreNotUsed) {
  util::Ref<ui::Component> view = viewOf(10, 10);
  util::Ref<ScrollPane> pane =
      make<ScrollPane>(view.get(), ui::SCROLL_BAR_POLICY_NEVER, ui::SCROLL_BAR_POLICY_NEVER);
  EXPECT_EQ(pane->getViewport(), nullptr);
  EXPECT_EQ(view->getParent(), nullptr);
  EXPECT_EQ(pane->getVerticalScrollBarPolicy(), ui::SCROLL_BAR_POLICY_AS_NEEDED);
  EXPECT_EQ(pane->getHorizontalScrollBarPolicy(), ui::SCROLL_BAR_POLICY_AS_NEEDED);
}

TEST_F(ScrollPaneTest, ALargeViewGetsBothBarsAndTheBarsFollowTheViewport) {
  util::Ref<ui::Component> view = viewOf(400, 300);
  pane->add(view.get());
  ASSERT_NE(pane->getViewport(), nullptr);
  EXPECT_EQ(pane->getViewport()->getView(), view.get());
  layOut();
  // 300 is taller than 150, so the vertical bar takes 12 of the width; 400 is wider than the
  // 188 left, so the horizontal bar takes 12 of the height.
  EXPECT_EQ(pane->getViewport()->getBounds(), Rectangle(0, 0, 188, 138));
  EXPECT_EQ(pane->getVerticalScrollBar()->getBounds(), Rectangle(188, 0, 12, 138));
  EXPECT_EQ(pane->getHorizontalScrollBar()->getBounds(), Rectangle(0, 138, 188, 12));
  EXPECT_EQ(view->getSize(), Dimension(400, 300));
  // Each bar's extent is the viewport's length on its axis and its maximum the view's, so the
  // horizontal bar spans 0..400 with 188 showing.
  EXPECT_EQ(rangeOf(*pane->getHorizontalScrollBar()), (Range{0, 188, 0, 400}));
  EXPECT_EQ(rangeOf(*pane->getVerticalScrollBar()), (Range{0, 138, 0, 300}));
  // A block step pages by the viewport's visible height.
  EXPECT_EQ(pane->getVerticalScrollBar()->getBlockIncrement(), 138);

  // Scrolling the viewport directly shows up in both bar values.
  pane->getViewport()->setViewPosition(Point(30, 40));
  EXPECT_EQ(pane->getHorizontalScrollBar()->getValue(), 30);
  EXPECT_EQ(pane->getVerticalScrollBar()->getValue(), 40);
}

TEST_F(ScrollPaneTest, TheViewportAndHeadersFollowTheBars) {
  util::Ref<ui::Component> view = viewOf(400, 300);
  util::Ref<ui::Component> rowView = viewOf(400, 20);
  util::Ref<ui::Component> columnView = viewOf(30, 300);
  pane->setViewportView(view.get());
  pane->setRowHeaderView(rowView.get());
  pane->setColumnHeaderView(columnView.get());
  layOut();
  // The 20-tall row view lies across the top, right of the 30-wide column view on the left; the
  // viewport takes what is left beside the bars, 188 - 30 = 158 by 138 - 20 = 118.
  EXPECT_EQ(pane->getRowHeader()->getBounds(), Rectangle(30, 0, 158, 20));
  EXPECT_EQ(pane->getColumnHeader()->getBounds(), Rectangle(0, 20, 30, 118));
  EXPECT_EQ(pane->getViewport()->getBounds(), Rectangle(30, 20, 158, 118));

  // The vertical bar scrolls the view and the left-hand header together; the top header stays put
  // vertically.
  pane->getVerticalScrollBar()->setValue(100);
  EXPECT_EQ(view->getLocation(), Point(0, -100));
  EXPECT_EQ(columnView->getLocation(), Point(0, -100));
  EXPECT_EQ(rowView->getLocation(), Point(0, 0));
  // Beyond the end the bar stops where the view still fills the viewport (400 - 158).
  pane->getHorizontalScrollBar()->setValue(1000);
  EXPECT_EQ(pane->getHorizontalScrollBar()->getValue(), 242);
  EXPECT_EQ(view->getLocation(), Point(-242, -100));
  // The top header follows the horizontal bar.
  EXPECT_EQ(rowView->getLocation(), Point(-242, 0));
}

struct PolicyCase {
  char const* name;
  Dimension view;
  ui::ScrollBarPolicy horizontal;
  ui::ScrollBarPolicy vertical;
  Rectangle viewport;
};

// Reuses the pane fixture with one PolicyCase per test.
class ScrollPanePolicyTest : public ScrollPaneTest, public testing::WithParamInterface<PolicyCase> {};

TEST_P(ScrollPanePolicyTest, BarsTakeSpaceOnlyWhenNeeded) {
  PolicyCase const& c = GetParam();
  util::Ref<ui::Component> view = viewOf(c.view.getWidth(), c.view.getHeight());
  pane->setHorizontalScrollBarPolicy(c.horizontal);
  pane->setVerticalScrollBarPolicy(c.vertical);
  pane->setViewportView(view.get());
  layOut();
  EXPECT_EQ(pane->getViewport()->getBounds(), c.viewport);
  // A bar that takes no space lies just outside the content area.
  if (c.viewport.width == 200) {
    EXPECT_EQ(pane->getVerticalScrollBar()->getX(), 200);
  }
  if (c.viewport.height == 150) {
    EXPECT_EQ(pane->getHorizontalScrollBar()->getY(), 150);
  }
}

using ui::SCROLL_BAR_POLICY_ALWAYS;
using ui::SCROLL_BAR_POLICY_AS_NEEDED;
using ui::SCROLL_BAR_POLICY_NEVER;

// AlwaysShowsBars: even a 50 x 40 view gets both bars, each taking 12. NeverShowsBars: a view far
// larger than the pane still leaves the viewport the whole 200 x 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollPanePolicyTest,
    testing::Values(PolicyCase{"SmallViewTakesTheWholeArea", Dimension(50, 40), SCROLL_BAR_POLICY_AS_NEEDED,
                               SCROLL_BAR_POLICY_AS_NEEDED, Rectangle(0, 0, 200, 150)},
                    PolicyCase{"AlwaysShowsBars", Dimension(50, 40), SCROLL_BAR_POLICY_ALWAYS,
                               SCROLL_BAR_POLICY_ALWAYS, Rectangle(0, 0, 188, 138)},
                    PolicyCase{"NeverShowsBars", Dimension(500, 400), SCROLL_BAR_POLICY_NEVER,
                               SCROLL_BAR_POLICY_NEVER, Rectangle(0, 0, 200, 150)},
                    PolicyCase{"TallViewNeedsOnlyTheVerticalBar", Dimension(150, 400),
                               SCROLL_BAR_POLICY_AS_NEEDED, SCROLL_BAR_POLICY_AS_NEEDED,
                               Rectangle(0, 0, 188, 150)},
                    // 195 fits the pane's 200, but not the 188 left beside the vertical bar.
                    PolicyCase{"OneBarMakesTheOtherNeeded", Dimension(195, 400), SCROLL_BAR_POLICY_AS_NEEDED,
                               SCROLL_BAR_POLICY_AS_NEEDED, Rectangle(0, 0, 188, 138)},
                    // 145 fits the 150, but not the 138 left above the horizontal bar.
                    PolicyCase{"TheOtherWayRound", Dimension(400, 145), SCROLL_BAR_POLICY_AS_NEEDED,
                               SCROLL_BAR_POLICY_AS_NEEDED, Rectangle(0, 0, 188, 138)}),
    [](testing::TestParamInfo<PolicyCase> const& info) { return std::string(info.param.name); });

TEST_F(ScrollPaneTest, TheWheelMovesTheVerticalBarByUnitIncrements) {
  util::Ref<ui::Component> view = viewOf(400, 600);
  pane->add(view.get());
  layOut();
  // Amount 1 and rotation 5: five units down.
  EXPECT_TRUE(pointer.wheel(Point(50, 50), 1, 5));
  EXPECT_EQ(pane->getVerticalScrollBar()->getValue(), 5);
  EXPECT_EQ(view->getY(), -5);
  // With an increment of 8, the next wheel of 5 goes up by 40 from 5 and stops at 0, and the one
  // after goes 40 down.
  pane->getVerticalScrollBar()->setUnitIncrement(8);
  pointer.wheel(Point(50, 50), -1, 5);
  EXPECT_EQ(pane->getVerticalScrollBar()->getValue(), 0);
  pointer.wheel(Point(50, 50), 1, 5);
  EXPECT_EQ(view->getY(), -40);
}

TEST_F(ScrollPaneTest, WithoutAVerticalBarTheWheelIsNotTaken) {
  pane->add(viewOf(400, 600).get());
  layOut();
  // Dropping the vertical bar leaves the viewport and the horizontal bar, still two children, and
  // the wheel event is then not taken.
  pane->setVerticalScrollBar(nullptr);
  EXPECT_EQ(pane->getComponentCount(), 2u);
  EXPECT_FALSE(pointer.wheel(Point(50, 50), 1, 5));
}

TEST_F(ScrollPaneTest, RemovingAPartClearsItAndResynchronises) {
  util::Ref<ui::Component> view = viewOf(400, 600);
  pane->add(view.get());
  layOut();
  ScrollBar* vertical = pane->getVerticalScrollBar();
  EXPECT_EQ(vertical->getMaximum(), 600);
  // Removing the viewport by its index clears it and resets the bars to an empty range; removing
  // the bar by pointer clears the pane's reference, leaving only the horizontal bar.
  pane->remove(pane->getComponentZOrder(pane->getViewport()));
  EXPECT_EQ(pane->getViewport(), nullptr);
  EXPECT_EQ(rangeOf(*vertical), (Range{0, 0, 0, 0}));
  pane->remove(vertical);
  EXPECT_EQ(pane->getVerticalScrollBar(), nullptr);
  EXPECT_EQ(pane->getComponentCount(), 1u);
}

TEST_F(ScrollPaneTest, ANewBarReplacesTheOldOne) {
  pane->add(viewOf(400, 600).get());
  layOut();
  util::Ref<ScrollBar> old(pane->getVerticalScrollBar());
  util::Ref<ScrollBar> bar = make<ScrollBar>();
  // The new bar is parented, takes the view's 600 as its maximum, and from now on alone drives the
  // viewport.
  pane->setVerticalScrollBar(bar.get());
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(bar->getParent(), pane.get());
  EXPECT_EQ(bar->getMaximum(), 600);
  // The old bar no longer scrolls the pane.
  old->setValue(50);
  EXPECT_EQ(pane->getViewport()->getViewPosition(), Point(0, 0));
  bar->setValue(50);
  EXPECT_EQ(pane->getViewport()->getViewPosition(), Point(0, 50));
}

TEST_F(ScrollPaneTest, CornersAreChildrenButNotLaidOut) {
  util::Ref<ui::Component> corner = viewOf(5, 5);
  corner->setBounds(1, 2, 3, 4);
  // A corner becomes a child, but layout leaves its bounds as set; the layout only records it in
  // its south-east slot, and removing the child clears the corner.
  pane->setCorner(ui::SCROLL_PANE_CORNER_BOTTOM_RIGHT, corner.get());
  EXPECT_EQ(pane->getCorner(ui::SCROLL_PANE_CORNER_BOTTOM_RIGHT), corner.get());
  EXPECT_EQ(corner->getParent(), pane.get());
  EXPECT_EQ(pane->getViewport(), nullptr);
  layOut();
  EXPECT_EQ(corner->getBounds(), Rectangle(1, 2, 3, 4));
  auto* layout = dynamic_cast<ui::ScrollPaneLayout*>(pane->getLayout());
  EXPECT_EQ(layout->getLayoutComponent(ui::SCROLL_PANE_LAYOUT_LOCATION_SOUTH_EAST), corner.get());
  pane->remove(corner.get());
  EXPECT_EQ(pane->getCorner(ui::SCROLL_PANE_CORNER_BOTTOM_RIGHT), nullptr);
}

TEST_F(ScrollPaneTest, PreferredSizeCountsOnlyNeededBars) {
  pane->add(viewOf(100, 80).get());
  layOut();
  // The view fits the 200 x 150 viewport: no bars.
  EXPECT_EQ(pane->getPreferredSize(), Dimension(100, 80));
  // Forcing the vertical bar adds its 12 to the width, while the horizontal bar, still not needed,
  // adds nothing.
  pane->setVerticalScrollBarPolicy(ui::SCROLL_BAR_POLICY_ALWAYS);
  EXPECT_EQ(pane->getPreferredSize(), Dimension(112, 80));
  // The minimum counts every bar that may show: 12 across for each bar, and along each axis the
  // larger of the viewport's 4 and a bar's minimum length of 24.
  EXPECT_EQ(pane->getMinimumSize(), Dimension(12 + 24, 12 + 24));
}

}  // namespace
