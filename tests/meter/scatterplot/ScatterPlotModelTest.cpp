/*
 * Tests ScatterPlotModel on its own. The areas covered are series kept by identifier and name,
 * points kept sorted by x, value offsets added on reading, per-axis grid and label settings, and
 * the clamping of the visible window into the viewable bounds. The fixture registers a
 * ChangeCounter on a new model before each test, so every test can count the change events a call
 * fires and check their source. Parameterised suites run one test body over a table of setters or
 * of window cases. The last test passes invalid arguments and expects each to be refused with a
 * single log message and no event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "meter/scatterplot/ScatterPlotModel.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/events/ChangeEvent.h"

namespace {

using tamso::ScatterPlotModel;
using tamso::SeriesId;
using test::make;
using ui::Point;
using ui::Rectangle;

// Counts change events and keeps the source of the latest, for checking that a call fired exactly
// once or not at all.
class ChangeCounter : public ui::ChangeListener {
 public:
  void stateChanged(ui::ChangeEvent& event) override {
    ++changes;
    source = event.getSource();
  }
  int changes = 0;
  ui::Object* source = nullptr;
};

class ScatterPlotModelTest : public testing::Test {
 protected:
  // Registered before the test body runs, so events from the very first call are counted. Tests
  // that build state first reset `changes` to 0 before the call under test.
  void SetUp() override { model->addChangeListener(&counter); }

  // Reads through getPoint in stored order, so the value offsets in force at that moment are
  // applied.
  std::vector<Point> pointsOf(SeriesId id) const {
    std::vector<Point> points;
    for (unsigned int i = 0; i < model->getPointCount(id); ++i) {
      points.push_back(model->getPoint(id, i));
    }
    return points;
  }

  // A new model for every test, so no series or settings carry over between tests.
  util::Ref<ScatterPlotModel> model = make<ScatterPlotModel>();
  ChangeCounter counter;
};

TEST_F(ScatterPlotModelTest, StartsWithTheDefaults) {
  EXPECT_EQ(model->getSeriesCount(), 0u);
  EXPECT_EQ(model->getViewableBounds(), Rectangle(0.0, 0.0, 10.0, 10.0));
  EXPECT_EQ(model->getVisibleBounds(), Rectangle(0.0, 0.0, 1.0, 1.0));
  for (ui::Axis axis : {ui::AXIS_X, ui::AXIS_Y}) {
    EXPECT_EQ(model->getGridLineShift(axis), 0);
    EXPECT_EQ(model->getMajorGridLineGap(axis), 10);
    EXPECT_EQ(model->getMinorGridLineGap(axis), 1);
    EXPECT_EQ(model->getValueOffset(axis), 0);
    EXPECT_TRUE(model->areLabelsEnabled(axis));
  }
  // -1 is what lookups answer for an unknown name or index.
  EXPECT_EQ(ScatterPlotModel::INVALID_ID, -1);
}

// Removing S keeps the survivors in their relative order, and the next series gets a new
// identifier instead of S's freed one.
TEST_F(ScatterPlotModelTest, SeriesKeepTheirOrderAndIdentifiersAreNeverReused) {
  SeriesId const m = model->addSeries("M");
  SeriesId const s = model->addSeries("S");
  SeriesId const i = model->addSeries("I");
  EXPECT_EQ(counter.changes, 3);
  EXPECT_EQ(counter.source, model.get());
  model->removeSeries(s);
  SeriesId const v = model->addSeries("V");
  EXPECT_EQ(model->getSeriesCount(), 3u);
  EXPECT_EQ(model->getSeriesId(0u), m);
  EXPECT_EQ(model->getSeriesId(1u), i);
  EXPECT_EQ(model->getSeriesId(2u), v);
  EXPECT_NE(v, s);
  EXPECT_FALSE(model->hasSeries(s));
  EXPECT_STREQ(model->getSeriesName(i), "I");
  EXPECT_EQ(model->getSeriesId("V"), v);
  // A removed name answers INVALID_ID rather than failing.
  EXPECT_EQ(model->getSeriesId("S"), ScatterPlotModel::INVALID_ID);
}

TEST_F(ScatterPlotModelTest, PointsStaySortedWithTheLatestFirstAmongEqualX) {
  SeriesId const id = model->addSeries("M");
  // The y values tell the twos apart: the later 2 (y = 40) goes first.
  for (Point const& p : {Point(3, 10), Point(1, 20), Point(2, 30), Point(2, 40)}) {
    model->insertPoint(id, p);
  }
  EXPECT_EQ(pointsOf(id), (std::vector<Point>{Point(1, 20), Point(2, 40), Point(2, 30), Point(3, 10)}));
  // Five events: one for adding the series and one per inserted point.
  EXPECT_EQ(counter.changes, 5);
}

TEST_F(ScatterPlotModelTest, PointsAreReadWithTheValueOffsets) {
  SeriesId const id = model->addSeries("M");
  model->insertPoint(id, 1, 1);
  model->setValueOffset(ui::AXIS_X, 10);
  model->setValueOffset(ui::AXIS_Y, -5);
  // Offsets 10 and -5 turn the stored (1, 1) into (11, -4) on reading.
  EXPECT_EQ(model->getPoint(id, 0), Point(11, -4));
  // The order stays that of the stored x.
  model->insertPoint(id, 0.5, 0);
  // Stored x 0.5 sorts before stored 1 and reads back as 0.5 + 10 = 10.5, with y 0 - 5 = -5.
  EXPECT_EQ(model->getPoint(id, 0), Point(10.5, -5));
}

TEST_F(ScatterPlotModelTest, RemovingAllPointsFiresOncePerSeriesThatHadSome) {
  SeriesId const a = model->addSeries("a");
  model->addSeries("empty");
  SeriesId const b = model->addSeries("b");
  model->insertPoint(a, 1, 1);
  model->insertPoint(b, 1, 1);
  // Resetting here leaves only the events of the clearing in the count.
  counter.changes = 0;
  model->removeAllPoints();
  // Only a and b held points, so clearing fires 2 events, not 3.
  EXPECT_EQ(counter.changes, 2);
  EXPECT_EQ(model->getPointCount(a), 0u);
  model->removeAllPoints(b);
  // b is already empty, so clearing it again fires nothing.
  EXPECT_EQ(counter.changes, 2);
}

// One row per setter. `set` stores a double and `get` reads it back as a double, so a single test
// body can cover setters of different types.
struct SetterCase {
  char const* name;
  std::function<void(ScatterPlotModel&, double)> set;
  std::function<double(ScatterPlotModel const&)> get;
};

class ScatterPlotModelSetterTest : public ScatterPlotModelTest,
                                   public testing::WithParamInterface<SetterCase> {};

// Setting the same value twice must fire only the first time.
TEST_P(ScatterPlotModelSetterTest, StoresAndFiresOnlyOnAChange) {
  SetterCase const& c = GetParam();
  c.set(*model, 7);
  EXPECT_EQ(c.get(*model), 7);
  EXPECT_EQ(counter.changes, 1);
  c.set(*model, 7);
  EXPECT_EQ(counter.changes, 1);
}

// LabelsY turns 7 into false (7 == 0 is false) and reads false back as 7, so a bool setter fits
// the table. VisibleX at 7 with width 1 ends at 8, inside the default viewable 0..10. A viewable
// height of 7 still contains the default 1 by 1 window. So clamping moves neither case, and each
// fires once.
INSTANTIATE_TEST_SUITE_P(
    PerAxis, ScatterPlotModelSetterTest,
    testing::Values(SetterCase{"ShiftY", [](auto& m, double v) { m.setGridLineShift(ui::AXIS_Y, v); },
                               [](auto const& m) { return m.getGridLineShift(ui::AXIS_Y); }},
                    SetterCase{"MajorX", [](auto& m, double v) { m.setMajorGridLineGap(ui::AXIS_X, v); },
                               [](auto const& m) { return m.getMajorGridLineGap(ui::AXIS_X); }},
                    SetterCase{"MinorY", [](auto& m, double v) { m.setMinorGridLineGap(ui::AXIS_Y, v); },
                               [](auto const& m) { return m.getMinorGridLineGap(ui::AXIS_Y); }},
                    SetterCase{"OffsetX", [](auto& m, double v) { m.setValueOffset(ui::AXIS_X, v); },
                               [](auto const& m) { return m.getValueOffset(ui::AXIS_X); }},
                    SetterCase{"LabelsY", [](auto& m, double v) { m.setLabelsEnabled(ui::AXIS_Y, v == 0); },
                               [](auto const& m) { return m.areLabelsEnabled(ui::AXIS_Y) ? 0.0 : 7.0; }},
                    SetterCase{"VisibleX",
                               [](auto& m, double v) { m.setVisibleBounds(Rectangle(v, 0.0, 1.0, 1.0)); },
                               [](auto const& m) { return m.getVisibleBounds().x; }},
                    SetterCase{"ViewableHeight",
                               [](auto& m, double v) { m.setViewableBounds(Rectangle(0.0, 0.0, 10.0, v)); },
                               [](auto const& m) { return m.getViewableBounds().height; }}),
    [](testing::TestParamInfo<SetterCase> const& info) { return std::string(info.param.name); });

// A viewable area, the window asked for, and the window the model must end up keeping.
struct WindowCase {
  char const* name;
  Rectangle viewable;
  Rectangle requested;
  Rectangle expected;
};

class VisibleWindowTest : public ScatterPlotModelTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(VisibleWindowTest, IsKeptInsideTheViewableBounds) {
  WindowCase const& c = GetParam();
  model->setViewableBounds(c.viewable);
  model->setVisibleBounds(c.requested);
  EXPECT_EQ(model->getVisibleBounds(), c.expected);
}

// The smallest width or height the visible window may take, used when neither the request nor the
// viewable area gives it any.
double const kMin = ScatterPlotModel::MINIMUM_EXTENT;

// PastTheRightEdge: x 8 with width 4 would end at 12, past 10, so x slides back to 6 and the size
// is kept. WiderThanViewable: width 20 shrinks to the viewable 10 and x moves to 0.
// BelowTheBottom: y -90 rises to the viewable bottom -60. EmptyViewable: the window takes the
// viewable origin (5, 5) with the minimum extents.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleWindowTest,
    testing::Values(
        WindowCase{
            "WiderThanViewable", {0.0, 0.0, 10.0, 10.0}, {-5.0, 0.0, 20.0, 1.0}, {0.0, 0.0, 10.0, 1.0}},
        WindowCase{"PastTheRightEdge", {0.0, 0.0, 10.0, 10.0}, {8.0, 2.0, 4.0, 3.0}, {6.0, 2.0, 4.0, 3.0}},
        WindowCase{"BelowTheBottom",
                   {0.0, -60.0, 100.0, 60.0},
                   {10.0, -90.0, 20.0, 30.0},
                   {10.0, -60.0, 20.0, 30.0}},
        WindowCase{"Inside", {0.0, -60.0, 100.0, 60.0}, {10.0, -50.0, 20.0, 30.0}, {10.0, -50.0, 20.0, 30.0}},
        // An empty window would make the scale infinite: it keeps the minimum extent.
        WindowCase{"ZeroSize", {0.0, 0.0, 10.0, 10.0}, {3.0, 4.0, 0.0, -2.0}, {3.0, 4.0, kMin, kMin}},
        WindowCase{"EmptyViewable", {5.0, 5.0, -1.0, 0.0}, {0.0, 0.0, 3.0, 3.0}, {5.0, 5.0, kMin, kMin}}),
    [](testing::TestParamInfo<WindowCase> const& info) { return std::string(info.param.name); });

// The window (3, 3, 2, 2) ends at 5, outside the new 4 by 4 area, so it slides to (2, 2) with its
// size kept. One event comes from the viewable change and one from the window moving.
TEST_F(ScatterPlotModelTest, ShrinkingTheViewableBoundsMovesTheVisibleWindowWithASecondChange) {
  model->setVisibleBounds(Rectangle(3.0, 3.0, 2.0, 2.0));
  counter.changes = 0;
  model->setViewableBounds(Rectangle(0.0, 0.0, 4.0, 4.0));
  EXPECT_EQ(counter.changes, 2);
  EXPECT_EQ(model->getVisibleBounds(), Rectangle(2.0, 2.0, 2.0, 2.0));
  EXPECT_EQ(model->getViewableBounds(), Rectangle(0.0, 0.0, 4.0, 4.0));
}

// Names need not be unique. Throughout these steps, lookup by name answers the most recently added
// series with that name that is still present.
TEST_F(ScatterPlotModelTest, ANameSharedBySeriesStaysWhileOneOfThemRemains) {
  SeriesId const first = model->addSeries("M");
  SeriesId const second = model->addSeries("M");
  SeriesId const third = model->addSeries("M");
  EXPECT_EQ(model->getSeriesId("M"), third);
  model->removeSeries(third);
  EXPECT_EQ(model->getSeriesId("M"), second);
  // Removing one the name does not find leaves the name where it is.
  model->removeSeries(first);
  EXPECT_EQ(model->getSeriesId("M"), second);
  model->removeSeries(second);
  EXPECT_FALSE(model->hasSeries("M"));
}

// Each bad call must log exactly one message that starts with the operation's qualified name. Such
// calls include an unknown id 42, an index past the end, NaN coordinates, an axis outside X and Y,
// and non-finite bounds. A call that returns a value must give a neutral one (a default Point,
// INVALID_ID, nullptr or 0), and the model must not change.
TEST_F(ScatterPlotModelTest, ScriptMistakesAreRefusedWithAWarning) {
  SeriesId const id = model->addSeries("M");
  model->insertPoint(id, 1, 1);
  counter.changes = 0;
  // Cleared before each mistake, so every mistake is checked for its own single message.
  test::LogCapture log;
  struct Mistake {
    char const* operation;
    std::function<void()> run;
  };
  std::vector<Mistake> const mistakes = {
      {"ScatterPlotModel::getPoint", [&] { EXPECT_EQ(model->getPoint(id, 1), Point()); }},
      {"ScatterPlotModel::getSeriesId",
       [&] { EXPECT_EQ(model->getSeriesId(1u), ScatterPlotModel::INVALID_ID); }},
      {"ScatterPlotModel::getSeriesName", [&] { EXPECT_EQ(model->getSeriesName(42), nullptr); }},
      {"ScatterPlotModel::getPointCount", [&] { EXPECT_EQ(model->getPointCount(42), 0u); }},
      {"ScatterPlotModel::insertPoint", [&] { model->insertPoint(42, 1, 1); }},
      {"ScatterPlotModel::insertPoint", [&] { model->insertPoint(id, std::nan(""), 1); }},
      {"ScatterPlotModel::insertPoint", [&] { model->insertPoint(id, 1, std::nan("")); }},
      {"ScatterPlotModel::removeSeries", [&] { model->removeSeries(42); }},
      {"ScatterPlotModel::setMajorGridLineGap", [&] { model->setMajorGridLineGap(ui::Axis(2), 5); }},
      {"ScatterPlotModel::getValueOffset", [&] { EXPECT_EQ(model->getValueOffset(ui::Axis(-1)), 0); }},
      {"ScatterPlotModel::setVisibleBounds",
       [&] { model->setVisibleBounds(Rectangle(0.0, 0.0, std::nan(""), 1.0)); }},
      {"ScatterPlotModel::setViewableBounds",
       [&] { model->setViewableBounds(Rectangle(0.0, std::numeric_limits<double>::infinity(), 1.0, 1.0)); }},
  };
  for (Mistake const& mistake : mistakes) {
    SCOPED_TRACE(mistake.operation);
    log.clear();
    mistake.run();
    ASSERT_EQ(log.messages().size(), 1u);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the operation's name.
    EXPECT_EQ(log.messages()[0].rfind(mistake.operation, 0), 0u) << log.messages()[0];
  }
  // After all twelve mistakes: no event, the one point still present, and the visible window still
  // the default.
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(model->getPointCount(id), 1u);
  EXPECT_EQ(model->getVisibleBounds(), Rectangle(0.0, 0.0, 1.0, 1.0));
}

}  // namespace
