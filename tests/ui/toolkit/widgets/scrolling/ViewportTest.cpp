/*
 * Tests a viewport that holds a single view and shows part of it. The view's location is the
 * negated view position, the extent is the viewport's own size, and change listeners hear each
 * change of view, position or size, but not a repeat of the current value. Parameterised cases
 * check how scrollRectToVisible keeps the position within the view, and how the viewport's layout
 * sizes the view from its preferred and maximum sizes while keeping the position inside.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "ui/toolkit/widgets/scrolling/ViewportLayout.h"
#include "ui/toolkit/widgets/scrolling/ViewportUi.h"

namespace {

using test::make;
using test::viewOf;
using ui::Dimension;
using ui::Point;
using ui::Viewport;

TEST(ViewportTest, HoldsOneViewAndToldOfEveryNewOne) {
  util::Ref<ui::Component> first = viewOf(10, 10);
  util::Ref<Viewport> viewport = make<Viewport>(first.get());
  EXPECT_EQ(viewport->getView(), first.get());
  EXPECT_NE(dynamic_cast<ui::ViewportLayout*>(viewport->getLayout()), nullptr);
  EXPECT_NE(dynamic_cast<ui::ViewportUi*>(viewport->getUi()), nullptr);
  test::ChangeCount listener;
  viewport->addChangeListener(&listener);
  util::Ref<ui::Component> second = viewOf(20, 20);
  // Adding a second component replaces the view instead of joining it, and the first component
  // loses its parent.
  viewport->add(second.get());
  EXPECT_EQ(viewport->getView(), second.get());
  EXPECT_EQ(viewport->getComponentCount(), 1u);
  EXPECT_EQ(first->getParent(), nullptr);
  // Setting the current view again sends no event.
  viewport->setView(second.get());
  EXPECT_EQ(listener.count, 0);
  viewport->setView(first.get());
  EXPECT_EQ(listener.count, 1);
  // With no view, size and position both read as zero.
  viewport->setView(nullptr);
  EXPECT_EQ(viewport->getView(), nullptr);
  EXPECT_EQ(listener.count, 2);
  EXPECT_EQ(viewport->getViewSize(), Dimension(0, 0));
  EXPECT_EQ(viewport->getViewPosition(), Point(0, 0));
}

TEST(ViewportTest, PositionIsTheNegatedViewLocation) {
  util::Ref<ui::Component> view = viewOf(300, 400);
  util::Ref<Viewport> viewport = make<Viewport>(view.get());
  viewport->setExtentSize(Dimension(100, 80));
  test::ChangeCount listener;
  viewport->addChangeListener(&listener);
  viewport->setViewPosition(Point(20, 30));
  // The repeated position sends no event, so the count below is 1.
  viewport->setViewPosition(Point(20, 30));
  EXPECT_EQ(view->getLocation(), Point(-20, -30));
  // The view rectangle is the position combined with the extent: (20, 30) and 100 x 80.
  EXPECT_EQ(viewport->getViewRect(), ui::Rectangle(20, 30, 100, 80));
  EXPECT_EQ(viewport->getViewSize(), Dimension(300, 400));
  EXPECT_EQ(listener.count, 1);
  viewport->setViewSize(Dimension(310, 410));
  EXPECT_EQ(view->getSize(), Dimension(310, 410));
  EXPECT_EQ(listener.count, 2);
}

TEST(ViewportTest, ExtentIsTheViewportsSizeAndNeverNegative) {
  util::Ref<Viewport> viewport = make<Viewport>();
  test::ChangeCount listener;
  viewport->addChangeListener(&listener);
  // A negative width is clamped to 0, and the extent and the viewport's size are the same value.
  viewport->setExtentSize(Dimension(-5, 10));
  EXPECT_EQ(viewport->getExtentSize(), Dimension(0, 10));
  EXPECT_EQ(viewport->getSize(), Dimension(0, 10));
  // Setting an equal extent sends no event, so only the first call is counted.
  viewport->setExtentSize(Dimension(0, 10));
  EXPECT_EQ(listener.count, 1);
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(3, 3, 3, 3);
  viewport->setBorder(border.get());
  // The border is not counted: the insets stay zero with a 3-wide empty border.
  EXPECT_EQ(viewport->getInsets(), ui::Insets(0, 0, 0, 0));
}

struct ScrollCase {
  char const* name;
  ui::Rectangle target;
  Point expected;
};

class ScrollRectTest : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollRectTest, MovesTheViewWithinItsSize) {
  util::Ref<ui::Component> view = viewOf(300, 400);
  util::Ref<Viewport> viewport = make<Viewport>(view.get());
  viewport->setExtentSize(Dimension(100, 100));
  // With a 100 x 100 extent, PastTheEnd clamps x to 300 - 100 = 200 and y to 400 - 100 = 300.
  viewport->scrollRectToVisible(GetParam().target);
  EXPECT_EQ(viewport->getViewPosition(), GetParam().expected);
}

// The view is 300 x 400; a rectangle is brought to the top-left unless that would show
// space past the view's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRectTest,
    testing::Values(ScrollCase{"Inside", ui::Rectangle(50, 60, 100, 100), Point(50, 60)},
                    ScrollCase{"PastTheEnd", ui::Rectangle(250, 350, 100, 100), Point(200, 300)},
                    ScrollCase{"BeforeTheStart", ui::Rectangle(-30, -1, 10, 10), Point(0, 0)},
                    ScrollCase{"LargerThanTheView", ui::Rectangle(40, 40, 1000, 1000), Point(0, 0)}),
    [](testing::TestParamInfo<ScrollCase> const& info) { return std::string(info.param.name); });

struct LayoutCase {
  // preferred and maximum set the view's sizes; extent and position set the viewport before
  // layout; the last two fields are the view size and position expected afterwards.
  char const* name;
  Dimension preferred;
  Dimension maximum;
  Dimension extent;
  Point position;
  Dimension expectedSize;
  Point expectedPosition;
};

class ViewportLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ViewportLayoutTest, SizesTheViewAndKeepsThePositionInside) {
  LayoutCase const& c = GetParam();
  util::Ref<ui::Component> view = viewOf(c.preferred.getWidth(), c.preferred.getHeight());
  view->setMaximumSize(c.maximum);
  util::Ref<Viewport> viewport = make<Viewport>(view.get());
  viewport->setExtentSize(c.extent);
  viewport->setViewPosition(c.position);
  // The layout runs directly here rather than through validate.
  viewport->getLayout()->layoutContainer(*viewport);
  EXPECT_EQ(view->getSize(), c.expectedSize);
  EXPECT_EQ(viewport->getViewPosition(), c.expectedPosition);
  EXPECT_EQ(viewport->getPreferredSize(), c.preferred);
  // The minimum size is 4 x 4 in every case.
  EXPECT_EQ(viewport->getMinimumSize(), Dimension(4, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewportLayoutTest,
    testing::Values(
        // Larger than the extent: the view keeps its preferred size and the position stays
        // where the view still fills the extent (300 - 100).
        LayoutCase{"LargeView", Dimension(300, 400), Dimension(300, 400), Dimension(100, 100), Point(250, 40),
                   Dimension(300, 400), Point(200, 40)},
        LayoutCase{"StretchesToTheExtent", Dimension(50, 50), Dimension(1000, 1000), Dimension(100, 80),
                   Point(0, 0), Dimension(100, 80), Point(0, 0)},
        LayoutCase{"StretchesOnlyToItsMaximum", Dimension(50, 50), Dimension(60, 90), Dimension(100, 80),
                   Point(5, 5), Dimension(60, 80), Point(0, 0)}),
    [](testing::TestParamInfo<LayoutCase> const& info) { return std::string(info.param.name); });

}  // namespace
