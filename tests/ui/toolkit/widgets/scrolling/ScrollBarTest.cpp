/*
 * Exercises a scroll bar against its range model, its look and the pointer. The bar passes each
 * real change of its model to adjustment listeners as a track adjustment naming the bar, answers
 * zero while it has no model, adds border insets to its sizes, and places a thumb whose offset and
 * length scale the range onto the bar's length. Input tests put the bar in a container and drive
 * it with a synthetic pointer: presses beside the thumb step by a block, drags move in proportion,
 * and empty ranges or zero lengths neither move nor divide.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "tests/ui/support/SyntheticPointer.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"
#include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"

namespace {

using test::make;
using ui::Dimension;
using ui::Point;
using ui::Rectangle;
using ui::ScrollBar;

// Keeps one entry per event in each of three parallel vectors, in arrival order, so index i of
// each describes the same event.
class AdjustmentRecorder : public ui::AdjustmentListener {
 public:
  void adjustmentValueChanged(ui::AdjustmentEvent& event) override {
    values.push_back(event.getValue());
    types.push_back(event.getAdjustmentType());
    sources.push_back(event.getAdjustable());
  }
  std::vector<int> values;
  std::vector<ui::AdjustmentType> types;
  std::vector<ui::Adjustable*> sources;
};

TEST(ScrollBarTest, ConstructsItsModelQuietlyWithTheDefaults) {
  util::Ref<ScrollBar> bar = make<ScrollBar>();
  EXPECT_EQ(bar->getOrientation(), ui::ORIENT_VERTICAL);
  EXPECT_EQ(bar->getValue(), 0);
  EXPECT_EQ(bar->getVisibleAmount(), 10);
  EXPECT_EQ(bar->getMinimum(), 0);
  EXPECT_EQ(bar->getMaximum(), 100);
  EXPECT_EQ(bar->getBlockIncrement(), 5);
  EXPECT_EQ(bar->getUnitIncrement(), 1);
  EXPECT_EQ(bar->getBlockIncrement(ui::SCROLL_DIRECTION_UP), -5);
  EXPECT_EQ(bar->getUnitIncrement(ui::SCROLL_DIRECTION_DOWN), 1);
  EXPECT_FALSE(bar->isValueAdjusting());
  EXPECT_NE(dynamic_cast<ui::ScrollBarUi*>(bar->getUi()), nullptr);
  // The constructor's 95 is normalised like the model's setters: with extent 10 and maximum 100 it
  // comes down to 90.
  util::Ref<ScrollBar> custom = make<ScrollBar>(ui::ORIENT_HORIZONTAL, 95, 10, 0, 100);
  EXPECT_EQ(custom->getValue(), 90);
}

TEST(ScrollBarTest, ModelChangesBecomeTrackAdjustmentsOnlyWhenSomethingChanged) {
  util::Ref<ScrollBar> bar = make<ScrollBar>();
  AdjustmentRecorder recorder;
  bar->addAdjustmentListener(&recorder);
  // Only this first setValue(30) and the extent change raise events; the repeated 30 and the final
  // setValues, which restates the current state, raise none.
  bar->setValue(30);
  bar->setValue(30);
  // An extent change made straight on the model still reaches the bar's listeners, reporting the
  // unchanged value 30.
  bar->getModel()->setExtent(20);
  bar->setValues(30, 20, 0, 100);
  EXPECT_EQ(recorder.values, (std::vector<int>{30, 30}));
  EXPECT_EQ(recorder.types,
            (std::vector<ui::AdjustmentType>{ui::ADJUSTMENT_TYPE_TRACK, ui::ADJUSTMENT_TYPE_TRACK}));
  EXPECT_EQ(recorder.sources[0], bar.get());
}

TEST(ScrollBarTest, WithoutAModelAnswersZeroAndIgnoresSetters) {
  util::Ref<ScrollBar> bar = make<ScrollBar>();
  util::Ref<ui::BoundedRangeModel> old(bar->getModel());
  AdjustmentRecorder recorder;
  bar->addAdjustmentListener(&recorder);
  // From here the setters below are ignored and the getters answer 0.
  bar->setModel(nullptr);
  bar->setValue(5);
  bar->setMaximum(50);
  bar->setVisibleAmount(3);
  EXPECT_EQ(bar->getValue(), 0);
  EXPECT_EQ(bar->getMaximum(), 0);
  EXPECT_EQ(bar->getVisibleAmount(), 0);
  // The old model is no longer heard.
  old->setValue(40);
  EXPECT_TRUE(recorder.values.empty());
  // Only the local reference is left, so the bar released its hold on the model it dropped.
  EXPECT_EQ(old->getRefCount(), 1);
}

TEST(ScrollBarTest, SizesAddTheInsets) {
  util::Ref<ScrollBar> vertical = make<ScrollBar>();
  EXPECT_EQ(vertical->getPreferredSize(), Dimension(12, 40));
  EXPECT_EQ(vertical->getMinimumSize(), Dimension(12, 24));
  EXPECT_EQ(vertical->getMaximumSize(), Dimension(12, 1000000));
  util::Ref<ScrollBar> horizontal = make<ScrollBar>(ui::ORIENT_HORIZONTAL);
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  horizontal->setBorder(border.get());
  // The border adds 6 to the width and 4 to the height: the preferred 40 x 12 becomes 46 x 16 and
  // the minimum length 24 becomes 30, while the unbounded length stays 1000000.
  EXPECT_EQ(horizontal->getPreferredSize(), Dimension(46, 16));
  EXPECT_EQ(horizontal->getMinimumSize(), Dimension(30, 16));
  EXPECT_EQ(horizontal->getMaximumSize(), Dimension(1000000, 16));
}

struct ThumbCase {
  char const* name;
  ui::Orientation orientation;
  Dimension size;
  int value, extent, minimum, maximum;
  // Empty when the range is empty and there is no thumb at all.
  std::optional<Rectangle> thumb;
  // Whether a thumb fill is expected; a bar can have thumb bounds yet be too thin to paint them.
  bool painted;
};

class ThumbTest : public testing::TestWithParam<ThumbCase> {};

TEST_P(ThumbTest, PlacesAndPaintsTheThumb) {
  ThumbCase const& c = GetParam();
  util::Ref<ScrollBar> bar = make<ScrollBar>(c.orientation, c.value, c.extent, c.minimum, c.maximum);
  bar->setSize(c.size);
  EXPECT_EQ(ui::ScrollBarUi::getThumbBounds(*bar), c.thumb);
  test::MonospaceRecorder g;
  bar->paint(g);
  // The thumb is recognised by this translucent red fill, so only fills in exactly this colour
  // count.
  std::vector<Rectangle> const thumbs = g.fillsIn(ui::Color(1.0f, 0.0f, 0.0f, 0.8f));
  if (c.painted) {
    EXPECT_EQ(thumbs, std::vector<Rectangle>{*c.thumb});
  } else {
    EXPECT_TRUE(thumbs.empty());
  }
  // Only the thumb is rounded: there is no track.
  EXPECT_EQ(g.callsOf("fillRoundRect").size(), c.painted ? 1u : 0u);
}

// Horizontal: 300 units for a range of 150 is again two a step, so value 20, ten above the minimum
// of 10, starts at 20 and extent 50 is 100 long. MinimumLengthOverrunsTheEnd: value 98 is 99 above
// the minimum of -1, so the thumb starts at 198.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbTest,
    testing::Values(
        // 200 units for a range of 100: two units a step, so value 50 is at 100, extent 10 is 20 long.
        ThumbCase{"Vertical", ui::ORIENT_VERTICAL, Dimension(12, 200), 50, 10, 0, 100,
                  Rectangle(0, 100, 12, 20), true},
        ThumbCase{"ShortExtentGetsTheMinimumLength", ui::ORIENT_VERTICAL, Dimension(12, 200), 50, 1, 0, 100,
                  Rectangle(0, 100, 12, 14), true},
        // At the end the 14-unit minimum runs past the bar (198 + 14 > 200) rather than moving back.
        ThumbCase{"MinimumLengthOverrunsTheEnd", ui::ORIENT_VERTICAL, Dimension(12, 200), 98, 1, -1, 99,
                  Rectangle(0, 198, 12, 14), true},
        ThumbCase{"Horizontal", ui::ORIENT_HORIZONTAL, Dimension(300, 12), 20, 50, 10, 160,
                  Rectangle(20, 0, 100, 12), true},
        ThumbCase{"TooThinToPaint", ui::ORIENT_VERTICAL, Dimension(6, 200), 0, 10, 0, 100,
                  Rectangle(0, 0, 6, 20), false},
        // The state of an empty scroll pane: nothing to scroll, so no thumb and no division by zero.
        ThumbCase{"EmptyRange", ui::ORIENT_VERTICAL, Dimension(12, 200), 0, 0, 0, 0, std::nullopt, false},
        ThumbCase{"EmptyRangeAwayFromZero", ui::ORIENT_HORIZONTAL, Dimension(200, 12), 7, 3, 7, 7,
                  std::nullopt, false}),
    [](testing::TestParamInfo<ThumbCase> const& info) { return std::string(info.param.name); });

// A vertical bar 12 x 200 at (0, 0) of a root, range 0..100, extent 10, value 50: its thumb
// is (0, 100, 12, 20).
class ScrollBarInputTest : public testing::Test {
 protected:
  void SetUp() override {
    root->setLayout(nullptr);
    root->setBounds(0, 0, 300, 300);
    bar->setBounds(0, 0, 12, 200);
    root->add(bar.get());
  }

  util::Ref<ui::Container> root = make<ui::Container>();
  util::Ref<ScrollBar> bar = make<ScrollBar>(ui::ORIENT_VERTICAL, 50, 10, 0, 100);
  // Declared after root, so root is built before the pointer that sends events into it.
  test::SyntheticPointer pointer{*root};
};

TEST_F(ScrollBarInputTest, PressesBeforeAndAfterTheThumbMoveByABlock) {
  // 150 lies below the thumb at 100..120, so the press adds a block of 5; with the thumb now at
  // 110, a press at 20 lies above it and takes 7 away, 55 - 7 = 48.
  EXPECT_TRUE(pointer.press(Point(6, 150)));
  pointer.release(Point(6, 150));
  EXPECT_EQ(bar->getValue(), 55);
  bar->setBlockIncrement(7);
  pointer.press(Point(6, 20));
  pointer.release(Point(6, 20));
  EXPECT_EQ(bar->getValue(), 48);
}

TEST_F(ScrollBarInputTest, DraggingTheThumbMovesInProportionToTheBar) {
  // The press lands inside the thumb, starting a drag without moving the value.
  EXPECT_TRUE(pointer.press(Point(6, 110)));
  EXPECT_EQ(bar->getValue(), 50);
  // 40 of 200 units is a fifth of the range of 100.
  EXPECT_TRUE(pointer.drag(Point(6, 150)));
  EXPECT_EQ(bar->getValue(), 70);
  // Each drag is measured from the press at 110, not from the last drag: 90 is 20 units up, ten
  // steps, giving 40; 1000 would pass the end and stops at 100 - 10 = 90.
  pointer.drag(Point(6, 90));
  EXPECT_EQ(bar->getValue(), 40);
  pointer.drag(Point(6, 1000));
  EXPECT_EQ(bar->getValue(), 90);
  EXPECT_TRUE(pointer.release(Point(6, 1000)));
  // Released: further motion is no drag.
  pointer.move(Point(6, 10));
  EXPECT_EQ(bar->getValue(), 90);
}

TEST_F(ScrollBarInputTest, AnEmptyRangeTakesPressesAndDragsWithoutMoving) {
  bar->setValues(0, 0, 0, 0);
  AdjustmentRecorder recorder;
  bar->addAdjustmentListener(&recorder);
  // The press is still taken, but nothing moves and no adjustment is reported.
  EXPECT_TRUE(pointer.press(Point(6, 5)));
  pointer.drag(Point(6, 100));
  pointer.release(Point(6, 100));
  EXPECT_EQ(bar->getValue(), 0);
  EXPECT_TRUE(recorder.values.empty());
}

TEST_F(ScrollBarInputTest, ABarWithNoLengthDoesNotDivideByIt) {
  pointer.press(Point(6, 110));
  // The bar collapses while the drag goes on.
  bar->setSize(12, 0);
  pointer.drag(Point(6, 150));
  // With no length to scale by, the drag leaves the value where it was.
  EXPECT_EQ(bar->getValue(), 50);
  pointer.release(Point(6, 150));
}

}  // namespace
