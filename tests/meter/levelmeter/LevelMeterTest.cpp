/*
 * Checks that LevelMeter is a component that owns a LevelMeterModel and a LevelMeterUi, forwards
 * its readings and settings to that model, and passes the model's change events on to its own
 * listeners with the meter as source. The tests cover the defaults, forwarding, the empty answers
 * when there is no model, and swapping models together with the reference counts this implies.
 * They also cover the size hints built from bar thickness, tick length, label size and the two
 * gaps. The size cases add the meter under a test::MeterRoot so that labels are measured with the
 * recorder's monospace metrics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "meter/levelmeter/LevelMeter.h"
#include "meter/levelmeter/LevelMeterUi.h"
#include "tests/meter/levelmeter/MeterRecorder.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"

namespace {

using tamso::LevelMeter;
using tamso::LevelMeterModel;
using test::make;
using test::MonospaceRecorder;

// Used both as a segment colour and as the value read back after setSegmentColor, so equality with
// it shows which segment was changed.
ui::Color const kGreen(0.2f, 0.8f, 0.3f);

TEST(LevelMeterTest, ComesWithItsOwnModelDelegateAndGaps) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  ASSERT_NE(meter->getModel(), nullptr);
  EXPECT_EQ(meter->getModel()->getMinLevel(), 0.0f);
  EXPECT_EQ(meter->getModel()->getMaxLevel(), 1.0f);
  EXPECT_EQ(meter->getModel()->getLevel(), 0.0f);
  EXPECT_NE(dynamic_cast<tamso::LevelMeterUi*>(meter->getUi()), nullptr);
  EXPECT_EQ(meter->getUi()->getRefCount(), 1) << "the component holds the delegate's only reference";
  EXPECT_EQ(meter->getModel()->getRefCount(), 1) << "the meter holds the model's only reference";
  EXPECT_EQ(meter->getTickLabelGap(), 4);
  EXPECT_EQ(meter->getTickMeterGap(), 4);
}

// The source is compared through ui::Component, the base through which the meter presents itself
// as an Object.
TEST(LevelMeterTest, ModelChangesReachTheMeterListenersWithTheMeterAsSource) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  test::ChangeCount listener;
  meter->addChangeListener(&listener);
  meter->setMinLevel(-60);
  meter->setLevel(-20);
  EXPECT_EQ(meter->getModel()->getLevel(), -20.0f);
  // One event per call that changed something: the minimum once, the level once.
  EXPECT_EQ(listener.count, 2);
  EXPECT_EQ(listener.lastSource, static_cast<ui::Object*>(static_cast<ui::Component*>(meter.get())));
  meter->setLevel(-20);
  EXPECT_EQ(listener.count, 2) << "the same reading again costs nothing";
  meter->removeChangeListener(&listener);
}

// Each setter is checked through a model getter, so a setter that did not reach the model would
// show up as a default value.
TEST(LevelMeterTest, ForwardsEveryOperationToTheModel) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  LevelMeterModel const& model = *meter->getModel();
  meter->setMaxLevel(3);
  meter->setMinLevel(-60);
  meter->setLevel(-12);
  meter->setHoldLevel(-6);
  meter->setOrientation(ui::ORIENT_VERTICAL);
  meter->setTickAlignment(ui::ALIGN_VERTICAL_BOTTOM);
  meter->setTickLength(6);
  meter->setTicksEnabled(true);
  meter->setTickLabelsEnabled(true);
  // Segment 0 gets its level changed and segment 1 its colour, both by index, so the reads below
  // check the index as well as the field.
  meter->addSegment(kGreen, -18);
  meter->addSegment(ui::Color(), -9);
  meter->setSegmentColor(1, kGreen);
  meter->setSegmentLevel(0, -20);
  EXPECT_EQ(model.getMaxLevel(), 3.0f);
  EXPECT_EQ(model.getMinLevel(), -60.0f);
  EXPECT_EQ(model.getLevel(), -12.0f);
  EXPECT_EQ(model.getHoldLevel(), -6.0f);
  EXPECT_EQ(model.getOrientation(), ui::ORIENT_VERTICAL);
  EXPECT_EQ(model.getTickAlignment(), ui::ALIGN_VERTICAL_BOTTOM);
  EXPECT_EQ(model.getTickLength(), 6);
  EXPECT_TRUE(model.areTicksEnabled());
  EXPECT_TRUE(model.areTickLabelsEnabled());
  ASSERT_EQ(meter->getSegmentCount(), 2u);
  EXPECT_EQ(meter->getSegmentLevel(0), -20.0f);
  EXPECT_EQ(meter->getSegmentColor(1), kGreen);
  // Removing index 0 shifts the -9 segment down to index 0, which the last read checks.
  meter->removeSegment(0);
  EXPECT_EQ(model.getSegmentCount(), 1u);
  EXPECT_EQ(meter->getSegmentLevel(0), -9.0f);
}

// Only the detach fires (count 1). The calls after it change nothing, and the getters answer fixed
// defaults: range [0, 1], horizontal, centred ticks of length 0, and no segments.
TEST(LevelMeterTest, WithoutAModelGettersAnswerDefaultsAndSettersDoNothing) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  test::ChangeCount listener;
  meter->addChangeListener(&listener);
  meter->setModel(nullptr);
  EXPECT_EQ(listener.count, 1);
  meter->setLevel(0.5f);
  meter->setMaxLevel(10);
  meter->setTicksEnabled(true);
  meter->addSegment(kGreen, 0.5f);
  meter->removeSegment(0);
  EXPECT_EQ(meter->getLevel(), 0.0f);
  EXPECT_EQ(meter->getHoldLevel(), 0.0f);
  EXPECT_EQ(meter->getMinLevel(), 0.0f);
  EXPECT_EQ(meter->getMaxLevel(), 1.0f);
  EXPECT_EQ(meter->getOrientation(), ui::ORIENT_HORIZONTAL);
  EXPECT_EQ(meter->getTickAlignment(), ui::ALIGN_VERTICAL_CENTER);
  EXPECT_EQ(meter->getTickLength(), 0);
  EXPECT_FALSE(meter->areTicksEnabled());
  EXPECT_FALSE(meter->areTickLabelsEnabled());
  EXPECT_EQ(meter->getSegmentCount(), 0u);
  // Index 0 with zero segments still answers 0 and the default colour instead of failing.
  EXPECT_EQ(meter->getSegmentLevel(0), 0.0f);
  EXPECT_EQ(meter->getSegmentColor(0), ui::Color());
  EXPECT_EQ(listener.count, 1);
  meter->removeChangeListener(&listener);
}

// The test keeps its own reference to `old` so it survives being released by the meter. The
// replacement then counts two references: the test's and the meter's.
TEST(LevelMeterTest, ReplacingTheModelMovesTheRegistrationAndTheReference) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  util::Ref<LevelMeterModel> old(meter->getModel());
  // The third argument is the starting level, read back as -30 right after the swap.
  util::Ref<LevelMeterModel> replacement = make<LevelMeterModel>(-60.0f, 0.0f, -30.0f);
  test::ChangeCount listener;
  meter->addChangeListener(&listener);

  meter->setModel(replacement.get());
  EXPECT_EQ(meter->getModel(), replacement.get());
  EXPECT_EQ(meter->getLevel(), -30.0f);
  EXPECT_EQ(listener.count, 1);
  EXPECT_EQ(old->getRefCount(), 1) << "released by the meter";
  EXPECT_EQ(replacement->getRefCount(), 2);
  meter->setModel(replacement.get());
  EXPECT_EQ(listener.count, 1) << "the same model again changes nothing";

  // Each model is changed directly to show which one the meter still listens to.
  old->setLevel(1);
  EXPECT_EQ(listener.count, 1) << "the old model is no longer heard";
  replacement->setLevel(-10);
  EXPECT_EQ(listener.count, 2);

  meter->removeChangeListener(&listener);
  // Dropping the test's reference destroys the meter, which must release its model and stop
  // listening to it before the setLevel below.
  meter = nullptr;
  EXPECT_EQ(replacement->getRefCount(), 1) << "a destroyed meter lets its model go";
  replacement->setLevel(-5);  // reaches no destroyed meter (the sanitizer would tell)
}

// The size hints, with the stand-in font: "-00" is 21 wide, "-000" 28, a line 14 high.
struct SizeCase {
  // Shown by SCOPED_TRACE when a case fails.
  char const* name;
  // Run after the meter has joined the root, so labels can be measured.
  std::function<void(LevelMeter&)> setUp;
  // Expected answers of getPreferredSize, getMinimumSize and getMaximumSize.
  ui::Dimension preferred;
  ui::Dimension minimum;
  ui::Dimension maximum;
};

// Across the bar, the size is the bar's 15, plus tick length and tick-meter gap when ticks are on,
// plus label width (or line height when horizontal) and the tick-label gap when labels are on. For
// example, with ticks and labels over [-60, 1]: 15 + 4 + 4 + 21 + 4 = 48. Along the bar, the
// preferred length is 200, the minimum 0 and the maximum 1000000.
TEST(LevelMeterTest, SizeHintsAddUpTheBarTicksLabelsAndGaps) {
  auto vertical = [](LevelMeter& m) {
    m.setOrientation(ui::ORIENT_VERTICAL);
    m.setMinLevel(-60);
  };
  std::vector<SizeCase> const cases = {
      {"a plain horizontal bar", [](LevelMeter&) {}, {200, 15}, {0, 15}, {1000000, 15}},
      {"a plain vertical bar", vertical, {15, 200}, {15, 0}, {15, 1000000}},
      {"vertical with ticks and labels",
       [&](LevelMeter& m) {
         vertical(m);
         m.setTicksEnabled(true);
         m.setTickLabelsEnabled(true);
       },
       {15 + 4 + 4 + 21 + 4, 200},
       {48, 0},
       {48, 1000000}},
      {"vertical over [-120, 0] with labels: three digits wide",
       [&](LevelMeter& m) {
         vertical(m);
         m.setMinLevel(-120);
         m.setTickLabelsEnabled(true);
       },
       {15 + 28 + 4, 200},
       {47, 0},
       {47, 1000000}},
      {"horizontal with ticks of 6, labels and other gaps",
       [](LevelMeter& m) {
         m.setTickLength(6);
         m.setTicksEnabled(true);
         m.setTickLabelsEnabled(true);
         m.setTickMeterGap(2);
         m.setTickLabelGap(1);
       },
       {200, 15 + 6 + 2 + 14 + 1},
       {0, 38},
       {1000000, 38}},
  };
  // A new root and meter per case keep one case's settings from carrying into the next.
  for (SizeCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<test::MeterRoot> root = make<test::MeterRoot>();
    util::Ref<LevelMeter> meter = make<LevelMeter>();
    root->add(meter.get());
    c.setUp(*meter);
    EXPECT_EQ(meter->getPreferredSize(), c.preferred);
    EXPECT_EQ(meter->getMinimumSize(), c.minimum);
    EXPECT_EQ(meter->getMaximumSize(), c.maximum);
  }
}

// Without a MeterRoot above it nothing measures the labels, so enabling them adds only the 4 of
// the gap to the 15 of the bar.
TEST(LevelMeterTest, LabelsTakeNoRoomBeforeTheMeterCanMeasure) {
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  meter->setOrientation(ui::ORIENT_VERTICAL);
  meter->setTickLabelsEnabled(true);
  EXPECT_EQ(meter->getPreferredSize(), ui::Dimension(15 + 0 + 4, 200));
}

// Whether the meter stays valid shows whether a change asked for a new layout.
TEST(LevelMeterTest, OnlyChangesThatMoveThePreferredSizeLayOutAgain) {
  util::Ref<test::MeterRoot> root = make<test::MeterRoot>();
  util::Ref<LevelMeter> meter = make<LevelMeter>();
  root->add(meter.get());
  meter->setMinLevel(-60);
  root->validate();
  ASSERT_TRUE(meter->isValid());

  meter->setLevel(-20);
  meter->setHoldLevel(-10);
  EXPECT_TRUE(meter->isValid()) << "readings only repaint";

  meter->setTickLabelsEnabled(true);
  EXPECT_FALSE(meter->isValid());
  root->validate();
  // Turning vertical moves the labels' contribution from the line height to the label width.
  meter->setOrientation(ui::ORIENT_VERTICAL);
  EXPECT_FALSE(meter->isValid());
  root->validate();
  // -120 makes the widest label four characters, 28 instead of 21, so the preferred width grows.
  meter->setMinLevel(-120);
  EXPECT_FALSE(meter->isValid()) << "a wider label";
  root->validate();
  meter->setTickMeterGap(4);
  EXPECT_TRUE(meter->isValid()) << "the stored gap again changes nothing";
  // 8 differs from the default 4, so the meter gets thicker and must be laid out again.
  meter->setTickLabelGap(8);
  EXPECT_FALSE(meter->isValid());
}

}  // namespace
