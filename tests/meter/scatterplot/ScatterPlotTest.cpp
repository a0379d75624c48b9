/*
 * Checks the plot component's behaviour apart from painting: its defaults, how it forwards model
 * changes to its own change listeners, how series styles and null models behave, how invalid
 * script arguments are refused, and how pointer drags pan and zoom the visible window. Every test
 * shares a ChangeRecorder that is registered in SetUp, so the recorded event sources show which
 * calls notify and which stay silent. The drag tests add a root component and an event dispatcher,
 * and send press, drag and release events to the plot through them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meter/scatterplot/ScatterPlot.h"
#include "meter/scatterplot/ScatterPlotUi.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/EventDispatcher.h"

namespace {

using tamso::ScatterPlot;
using tamso::ScatterPlotModel;
using tamso::SeriesId;
using test::make;
using ui::Color;
using ui::Point;
using ui::Rectangle;

// Stores the source of each change event in the order the events arrive. Tests compare the sources
// with the plot's own pointer or just count them.
class ChangeRecorder : public ui::ChangeListener {
 public:
  void stateChanged(ui::ChangeEvent& event) override { sources.push_back(event.getSource()); }
  std::vector<ui::Object*> sources;
};

class ScatterPlotTest : public testing::Test {
 protected:
  // Registered before any test step runs, so every later notification is recorded. Tests that care
  // only about later calls clear the sources first.
  void SetUp() override { plot->addChangeListener(&changes); }

  util::Ref<ScatterPlot> plot = make<ScatterPlot>();
  ChangeRecorder changes;
};

TEST_F(ScatterPlotTest, StartsWithAModelAndItsOwnDefaults) {
  ASSERT_NE(plot->getModel(), nullptr);
  EXPECT_NE(dynamic_cast<tamso::ScatterPlotUi*>(plot->getUi()), nullptr);
  EXPECT_EQ(plot->getPreferredSize(), ui::Dimension(256, 256));
  EXPECT_EQ(plot->getMinimumSize(), ui::Dimension(0, 0));
  EXPECT_EQ(plot->getMaximumSize(), ui::Dimension(1000000, 1000000));
  EXPECT_EQ(plot->getLabelFormat(ui::AXIS_X), tamso::LABEL_FORMAT_INT);
  EXPECT_EQ(plot->getLabelFormat(ui::AXIS_Y), tamso::LABEL_FORMAT_INT);
  EXPECT_EQ(plot->getBandColor(0), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(plot->getBandColor(1), Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(plot->getBandColor(2), Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(plot->getBandLevel(0), 0);
  EXPECT_EQ(plot->getBandLevel(1), -23);
  EXPECT_FALSE(plot->isTranslateEnabled(ui::AXIS_X));
  EXPECT_FALSE(plot->isTranslateEnabled(ui::AXIS_Y));
  EXPECT_EQ(plot->getHorizontalScaleAlignment(), ui::ALIGN_HORIZONTAL_CENTER);
  EXPECT_EQ(plot->getVerticalScaleAlignment(), ui::ALIGN_VERTICAL_CENTER);
}

TEST_F(ScatterPlotTest, ModelChangesReachTheListenersWithThePlotAsSource) {
  SeriesId const id = plot->addSeries("M");
  plot->insertPoint(id, Point(1, 2));
  // Two events, one for addSeries and one for insertPoint, and both carry the plot as their source
  // even though the data lives in the model.
  EXPECT_EQ(changes.sources, (std::vector<ui::Object*>{plot.get(), plot.get()}));
  EXPECT_EQ(plot->getModel()->getPoint(id, 0), Point(1, 2));
}

TEST_F(ScatterPlotTest, ANewSeriesHasTheDefaultStyleUntilItIsChanged) {
  SeriesId const id = plot->addSeries("M");
  EXPECT_EQ(plot->getSeriesColor(id), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(plot->getSeriesWidth(id), 1.0f);
  EXPECT_TRUE(plot->isSeriesVisible(id));
  // Cleared so that only the three style setters below are counted.
  changes.sources.clear();
  plot->setSeriesColor(id, Color(0.0f, 0.5f, 1.0f, 1.0f));
  plot->setSeriesWidth(id, 3);
  plot->setSeriesVisible(id, false);
  EXPECT_EQ(changes.sources.size(), 3u);
  // The same values again tell nothing.
  plot->setSeriesColor(id, Color(0.0f, 0.5f, 1.0f, 1.0f));
  plot->setSeriesWidth(id, 3);
  plot->setSeriesVisible(id, false);
  EXPECT_EQ(changes.sources.size(), 3u);
  EXPECT_EQ(plot->getSeriesColor(id), Color(0.0f, 0.5f, 1.0f, 1.0f));
  EXPECT_EQ(plot->getSeriesWidth(id), 3.0f);
  EXPECT_FALSE(plot->isSeriesVisible(id));
  // Once the series is removed, the visibility query gives the default answer (true) again.
  plot->removeSeries(id);
  EXPECT_FALSE(plot->hasSeries(id));
  EXPECT_TRUE(plot->isSeriesVisible(id));
}

TEST_F(ScatterPlotTest, StylesAreKeptAcrossAChangeOfModel) {
  SeriesId const id = plot->addSeries("M");
  plot->setSeriesWidth(id, 2);
  // Held by a Ref so the first model stays alive after the plot switches away from it, and can be
  // attached again later in the test.
  util::Ref<ScatterPlotModel> const first(plot->getModel());
  util::Ref<ScatterPlotModel> const other = make<ScatterPlotModel>();
  changes.sources.clear();
  plot->setModel(other.get());
  // Switching to a different model sends one event. Setting the same model again sends none.
  EXPECT_EQ(changes.sources, (std::vector<ui::Object*>{plot.get()}));
  plot->setModel(other.get());
  EXPECT_EQ(changes.sources.size(), 1u);
  // The old model no longer reaches the plot; the new one does.
  first->addSeries("old");
  EXPECT_EQ(changes.sources.size(), 1u);
  other->addSeries("new");
  EXPECT_EQ(changes.sources.size(), 2u);
  plot->setModel(first.get());
  // The width set while the first model was attached comes back once that model is attached again.
  EXPECT_EQ(plot->getSeriesWidth(id), 2.0f);
}

TEST_F(ScatterPlotTest, WithoutAModelGettersAnswerDefaultsAndSettersDoNothing) {
  plot->setModel(nullptr);
  // With no model, adding a series cannot succeed and returns the invalid id instead.
  EXPECT_EQ(plot->addSeries("M"), ScatterPlotModel::INVALID_ID);
  EXPECT_EQ(plot->getSeriesId(0u), ScatterPlotModel::INVALID_ID);
  EXPECT_EQ(plot->getSeriesCount(), 0u);
  EXPECT_EQ(plot->getPointCount(0), 0u);
  EXPECT_EQ(plot->getPoint(0, 0), Point());
  EXPECT_EQ(plot->getSeriesName(0), nullptr);
  EXPECT_FALSE(plot->hasSeries("M"));
  EXPECT_FALSE(plot->hasSeries(0));
  // The grid settings still answer 10, 1 and 0 with no model.
  EXPECT_EQ(plot->getMajorGridLineGap(ui::AXIS_X), 10);
  EXPECT_EQ(plot->getMinorGridLineGap(ui::AXIS_Y), 1);
  EXPECT_EQ(plot->getGridLineShift(ui::AXIS_Y), 0);
  EXPECT_EQ(plot->getValueOffset(ui::AXIS_X), 0);
  EXPECT_TRUE(plot->areLabelsEnabled(ui::AXIS_X));
  // This set is ignored. Both bounds then report an empty Rectangle.
  plot->setVisibleBounds(Rectangle(1.0, 1.0, 1.0, 1.0));
  EXPECT_EQ(plot->getVisibleBounds(), Rectangle());
  EXPECT_EQ(plot->getViewableBounds(), Rectangle());
}

TEST_F(ScatterPlotTest, ScriptMistakesAreRefusedWithAWarning) {
  SeriesId const id = plot->addSeries("M");
  changes.sources.clear();
  // Captures the log messages written while it exists. It is cleared before each call, so each
  // check sees only that call's messages.
  test::LogCapture log;
  struct Mistake {
    char const* operation;
    std::function<void()> run;
  };
  // Each entry pairs the expected message prefix with a bad argument: an unknown series id, band
  // colour index 3, band level index 2, an axis other than X or Y, the format count sentinel, or
  // an alignment value outside its enumeration.
  std::vector<Mistake> const mistakes = {
      {"ScatterPlot::setSeriesColor", [&] { plot->setSeriesColor(id + 1, Color(0.0f, 0.0f, 0.0f, 1.0f)); }},
      {"ScatterPlot::setSeriesWidth", [&] { plot->setSeriesWidth(-7, 2); }},
      {"ScatterPlot::getBandColor", [&] { EXPECT_EQ(plot->getBandColor(3), Color()); }},
      {"ScatterPlot::setBandColor", [&] { plot->setBandColor(3, Color(0.0f, 0.0f, 0.0f, 1.0f)); }},
      {"ScatterPlot::getBandLevel", [&] { EXPECT_EQ(plot->getBandLevel(2), 0); }},
      {"ScatterPlot::setBandLevel", [&] { plot->setBandLevel(2, -10); }},
      {"ScatterPlot::setLabelFormat", [&] { plot->setLabelFormat(ui::Axis(2), tamso::LABEL_FORMAT_INT); }},
      {"ScatterPlot::setLabelFormat", [&] { plot->setLabelFormat(ui::AXIS_X, tamso::LABEL_FORMAT__count); }},
      {"ScatterPlot::setTranslateEnabled", [&] { plot->setTranslateEnabled(ui::Axis(5), true); }},
      {"ScatterPlot::setHorizontalScaleAlignment",
       [&] { plot->setHorizontalScaleAlignment(ui::HorizontalAlignment(3)); }},
      {"ScatterPlot::setVerticalScaleAlignment",
       [&] { plot->setVerticalScaleAlignment(ui::VerticalAlignment(-1)); }},
  };
  for (Mistake const& mistake : mistakes) {
    SCOPED_TRACE(mistake.operation);
    log.clear();
    mistake.run();
    // Each refused call must log exactly one message. rfind with position 0 succeeds only when the
    // message starts with the operation name.
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].rfind(mistake.operation, 0), 0u) << log.messages()[0];
  }
  // None of the refused calls sent a change or altered the format or the alignment.
  EXPECT_TRUE(changes.sources.empty());
  EXPECT_EQ(plot->getLabelFormat(ui::AXIS_X), tamso::LABEL_FORMAT_INT);
  EXPECT_EQ(plot->getHorizontalScaleAlignment(), ui::ALIGN_HORIZONTAL_CENTER);
}

// Pointer input through the event dispatcher, as a native panel delivers it. The plot fills
// a 200 x 100 area (labels off, so the plot area is the whole component); the data spans
// x 0..100 and y -60..0, and the window starts at (50, -40, 20, 20): 10 pixels to a unit of
// x, 5 to a unit of y.
class ScatterPlotDragTest : public ScatterPlotTest {
 protected:
  // Labels are off, so the plot area is the whole 200 x 100 component. The 20 units of width over
  // 200 pixels give 10 pixels per unit, and the 20 units of height over 100 pixels give 5.
  void SetUp() override {
    ScatterPlotTest::SetUp();
    root->setBounds(0, 0, 300, 200);
    root->add(plot.get());
    plot->setBounds(0, 0, 200, 100);
    plot->setLabelsEnabled(ui::AXIS_X, false);
    plot->setLabelsEnabled(ui::AXIS_Y, false);
    plot->setViewableBounds(Rectangle(0.0, -60.0, 100.0, 60.0));
    plot->setVisibleBounds(Rectangle(50.0, -40.0, 20.0, 20.0));
  }

  // Sends a press, a single drag to the target and a release, all with button 1 held plus any
  // extra modifiers. The whole movement therefore arrives as one motion step.
  void drag(Point const& from, Point const& to, unsigned int modifiers = 0) {
    unsigned int const held = ui::EVENT_MODIFIER_BUTTON1 | modifiers;
    dispatcher.dispatchMouseEvent(*root, ui::MOUSE_EVENT_TYPE_PRESSED, 0, held, from, 1);
    dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, held, to, 0);
    dispatcher.dispatchMouseEvent(*root, ui::MOUSE_EVENT_TYPE_RELEASED, 0, held, to, 1);
  }

  util::Ref<test::DisplayableRoot> root = make<test::DisplayableRoot>();
  ui::EventDispatcher dispatcher;
};

struct PanCase {
  char const* name;
  bool translateX;
  bool translateY;
  Point to;
  Rectangle expected;
};

class ScatterPlotPanTest : public ScatterPlotDragTest, public testing::WithParamInterface<PanCase> {};

TEST_P(ScatterPlotPanTest, TheDataFollowsThePointerAlongTheEnabledAxes) {
  PanCase const& c = GetParam();
  plot->setTranslateEnabled(ui::AXIS_X, c.translateX);
  plot->setTranslateEnabled(ui::AXIS_Y, c.translateY);
  // Starts at the centre of the plot. In Both, the pointer moves 30 pixels left (+3 units of x)
  // and 10 up (-2 units of y). In PastTheTop, it moves 130 pixels down, which would give 26 units
  // up (y -14), but y is held at -20 so the 20-high window ends at the viewable top, 0.
  drag(Point(100, 50), c.to);
  EXPECT_EQ(plot->getVisibleBounds(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScatterPlotPanTest,
    testing::Values(
        // 30 pixels right show 3 units further left; 10 pixels down show 2 units higher.
        PanCase{"Neither", false, false, Point(130, 60), Rectangle(50.0, -40.0, 20.0, 20.0)},
        PanCase{"X", true, false, Point(130, 60), Rectangle(47.0, -40.0, 20.0, 20.0)},
        PanCase{"Y", false, true, Point(130, 60), Rectangle(50.0, -38.0, 20.0, 20.0)},
        PanCase{"Both", true, true, Point(70, 40), Rectangle(53.0, -42.0, 20.0, 20.0)},
        // Held at the edges of the viewable bounds.
        PanCase{"PastTheTop", true, true, Point(100, 180), Rectangle(50.0, -20.0, 20.0, 20.0)}),
    [](testing::TestParamInfo<PanCase> const& info) { return std::string(info.param.name); });

struct ZoomCase {
  char const* name;
  ui::HorizontalAlignment horizontal;
  ui::VerticalAlignment vertical;
  Point to;
  Rectangle expected;
};

class ScatterPlotZoomTest : public ScatterPlotDragTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ScatterPlotZoomTest, ShiftDraggingScalesTheWindowAroundTheAlignedEdge) {
  ZoomCase const& c = GetParam();
  plot->setHorizontalScaleAlignment(c.horizontal);
  plot->setVerticalScaleAlignment(c.vertical);
  // Translation does not matter to zooming.
  plot->setTranslateEnabled(ui::AXIS_X, true);
  // Starts a quarter of the way in. Moving 100 pixels (half the width) and 50 pixels (half the
  // height) gives a factor of 2, so Centre keeps the centre at (60, -30): width 40 puts x at 40,
  // and y at -50. In Shrink the factor is 2^-1, so width 10 puts x at 55 and y at -35.
  drag(Point(50, 25), c.to, ui::EVENT_MODIFIER_SHIFT);
  EXPECT_EQ(plot->getVisibleBounds(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScatterPlotZoomTest,
                         testing::Values(
                             // Half the plot right and down: 2^(2 * 0.5) = 2 times as wide and as high.
                             ZoomCase{"Centre", ui::ALIGN_HORIZONTAL_CENTER, ui::ALIGN_VERTICAL_CENTER,
                                      Point(150, 75), Rectangle(40.0, -50.0, 40.0, 40.0)},
                             ZoomCase{"LeftBottom", ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_VERTICAL_BOTTOM,
                                      Point(150, 75), Rectangle(50.0, -40.0, 40.0, 40.0)},
                             // The right and top edges stay: x and y move down by the growth of 20.
                             ZoomCase{"RightTop", ui::ALIGN_HORIZONTAL_RIGHT, ui::ALIGN_VERTICAL_TOP,
                                      Point(150, 75), Rectangle(30.0, -60.0, 40.0, 40.0)},
                             // Half the plot left and up: half as wide and as high, around the centre.
                             ZoomCase{"Shrink", ui::ALIGN_HORIZONTAL_CENTER, ui::ALIGN_VERTICAL_CENTER,
                                      Point(-50, -25), Rectangle(55.0, -35.0, 10.0, 10.0)}),
                         [](testing::TestParamInfo<ZoomCase> const& info) {
                           return std::string(info.param.name);
                         });

// Traced one step at a time: 10 pixels right gives 49, a further 20 gives 47, and 30 back to the
// start gives 50 again.
TEST_F(ScatterPlotDragTest, EachDragStepMovesOnFromTheLastOne) {
  plot->setTranslateEnabled(ui::AXIS_X, true);
  unsigned int const held = ui::EVENT_MODIFIER_BUTTON1;
  dispatcher.dispatchMouseEvent(*root, ui::MOUSE_EVENT_TYPE_PRESSED, 0, held, Point(100, 50), 1);
  dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, held, Point(110, 50), 0);
  EXPECT_EQ(plot->getVisibleBounds().x, 49);
  dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, held, Point(130, 50), 0);
  EXPECT_EQ(plot->getVisibleBounds().x, 47);
  dispatcher.dispatchMouseMotionEvent(*root, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, held, Point(100, 50), 0);
  EXPECT_EQ(plot->getVisibleBounds().x, 50);
}

// With a zero-sized component the plot area has no pixels, so neither the plain drag (pan) nor the
// shift drag (zoom) changes the window.
TEST_F(ScatterPlotDragTest, APlotAreaWithoutPixelsIsNotMovedByDragging) {
  plot->setSize(0, 0);
  plot->setTranslateEnabled(ui::AXIS_X, true);
  plot->setTranslateEnabled(ui::AXIS_Y, true);
  for (unsigned int modifiers : {0u, unsigned(ui::EVENT_MODIFIER_SHIFT)}) {
    drag(Point(0, 0), Point(40, 30), modifiers);
    EXPECT_EQ(plot->getVisibleBounds(), Rectangle(50.0, -40.0, 20.0, 20.0));
  }
}

}  // namespace
