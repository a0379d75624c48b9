// The scatter plot on screen: a history plot under real input (XTest events from a second
// connection reach the panel's window and the plot, found by name, as a user's would), and a
// golden image of a loudness history as the editor shows one.
//
//   content (0, 0, 400, 300)
//   +- plot (20, 20, 360, 260)   x 0..120 s, y -60..0 LUFS, window (60, -50, 40, 40)

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "meter/scatterplot/ScatterPlot.h"
#include "meter/scatterplot/ScatterPlotUi.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

using tamso::ScatterPlot;
using tamso::SeriesId;
using test::make;
using test::ShownPanel;
using ui::Color;
using ui::Point;
using ui::Rectangle;
using namespace test::x_input;

Color const kBackground(0.10f, 0.11f, 0.13f, 1.0f);
Color const kGrid(0.42f, 0.45f, 0.50f, 1.0f);
Color const kMomentary(0.35f, 0.75f, 1.0f, 1.0f);
Color const kShortTerm(1.0f, 0.78f, 0.30f, 1.0f);

// A programme around -23 LUFS: the momentary loudness moves fast, the short-term slowly.
double momentary(double t) {
  return -23 + 5 * std::sin(t / 4) + 2.5 * std::sin(t * 1.7);
}
double shortTerm(double t) {
  return -23 + 3.5 * std::sin(t / 9) + 0.8 * std::sin(t / 2.5);
}

// A loudness history as the editor sets one up: clock-time X labels, the meter's default
// band levels -18 and -28 with faint band colours, momentary and short-term curves.
void buildHistory(ScatterPlot& plot) {
  plot.setBackgroundColor(kBackground);
  plot.setForegroundColor(kGrid);
  plot.setLabelFormat(ui::AXIS_X, tamso::LABEL_FORMAT_HH_MM_SS);
  plot.setMajorGridLineGap(ui::AXIS_X, 10);
  plot.setMajorGridLineGap(ui::AXIS_Y, 10);
  plot.setMinorGridLineGap(ui::AXIS_Y, 5);
  plot.setViewableBounds(Rectangle(0.0, -60.0, 120.0, 60.0));
  plot.setVisibleBounds(Rectangle(60.0, -50.0, 40.0, 40.0));
  plot.setBandColor(0, Color(0.95f, 0.30f, 0.25f, 0.16f));
  plot.setBandColor(1, Color(0.30f, 0.85f, 0.40f, 0.16f));
  plot.setBandColor(2, Color(0.30f, 0.50f, 0.95f, 0.16f));
  plot.setBandLevel(0, -18);
  plot.setBandLevel(1, -28);
  SeriesId const m = plot.addSeries("M");
  SeriesId const s = plot.addSeries("S");
  plot.setSeriesColor(m, kMomentary);
  plot.setSeriesWidth(m, 1.5f);
  plot.setSeriesColor(s, kShortTerm);
  plot.setSeriesWidth(s, 2.5f);
  for (int i = 0; i <= 1200; ++i) {
    double const t = i * 0.1;
    plot.insertPoint(m, t, momentary(t));
    plot.insertPoint(s, t, shortTerm(t));
  }
}

class ScatterPlotGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    ui::Container& content = shown.content();
    content.setName("content");
    content.setLayout(nullptr);
    auto plot = make<ScatterPlot>();
    plot->setName("plot");
    plot->setBounds(20, 20, 360, 260);
    buildHistory(*plot);
    plot->setTranslateEnabled(ui::AXIS_X, true);
    content.add(plot.get());
    search_ = make<ui::ComponentSearch>(&content);
    ASSERT_TRUE(shown.show());
  }

  ScatterPlot& plot() {
    auto* found = dynamic_cast<ScatterPlot*>(search_->findComponent("content.plot"));
    EXPECT_NE(found, nullptr);
    return *found;
  }
  Rectangle plotArea() { return dynamic_cast<tamso::ScatterPlotUi&>(*plot().getUi()).getPlotBounds(plot()); }

  void moveTo(Point const& offset) {
    shown.movePointerTo(plot(), offset);
    shown.settle();
  }
  void button(bool down) {
    shown.pressButton(kLeftButton, down);
    shown.settle();
  }
  void shift(bool down) {
    shown.pressKey(kKeyShift, down);
    shown.settle();
  }

  ShownPanel shown{400, 300};

 private:
  util::Ref<ui::ComponentSearch> search_;
};

TEST_F(ScatterPlotGuiTest, DraggingPansTheHistoryAlongTime) {
  Rectangle const area = plotArea();
  ASSERT_GT(area.width, 100);
  moveTo(Point(0, 0));
  button(true);
  EXPECT_EQ(plot().getVisibleBounds(), Rectangle(60.0, -50.0, 40.0, 40.0));
  // 60 units right: the window moves 60 * 40 / width seconds back; y is not translated.
  moveTo(Point(60, 20));
  double const back = 60 * 40 / area.width;
  EXPECT_NEAR(plot().getVisibleBounds().x, 60 - back, 1e-9);
  EXPECT_EQ(plot().getVisibleBounds().y, -50);
  // Far to the left: held at the end of the history.
  moveTo(Point(-175, 20));
  EXPECT_NEAR(plot().getVisibleBounds().x, 80, 1e-9);
  button(false);
  moveTo(Point(0, 0));
  EXPECT_NEAR(plot().getVisibleBounds().x, 80, 1e-9);
}

TEST_F(ScatterPlotGuiTest, ShiftDraggingZoomsAroundTheCentre) {
  Rectangle const area = plotArea();
  moveTo(Point(-40, -40));
  shift(true);
  button(true);
  // 80 right and 50 down: each extent times 2 to the power of twice the share of the plot.
  moveTo(Point(40, 10));
  button(false);
  shift(false);
  Rectangle const zoomed = plot().getVisibleBounds();
  EXPECT_NEAR(zoomed.width, 40 * std::exp2(2 * 80 / area.width), 1e-9);
  EXPECT_NEAR(zoomed.height, 40 * std::exp2(2 * 50 / area.height), 1e-9);
  EXPECT_NEAR(zoomed.x, 80 - zoomed.width / 2, 1e-9);
  EXPECT_NEAR(zoomed.y, -30 - zoomed.height / 2, 1e-9);
  // Without Shift the same drag pans instead.
  moveTo(Point(0, 0));
  button(true);
  moveTo(Point(-10, 0));
  button(false);
  EXPECT_EQ(plot().getVisibleBounds().width, zoomed.width);
  EXPECT_GT(plot().getVisibleBounds().x, zoomed.x);
}

// Each change of what the plot shows asks for a repaint of its own, so the next frame shows it.
TEST_F(ScatterPlotGuiTest, ChangesOfThePictureRepaint) {
  ui::RepaintManager& repaints = *shown.panel().getGlobal()->getRepaintManager();
  struct Change {
    char const* name;
    std::function<void(ScatterPlot&)> apply;
  };
  util::Ref<tamso::ScatterPlotModel> const empty = make<tamso::ScatterPlotModel>();
  std::vector<Change> const changes = {
      {"band colour", [](ScatterPlot& p) { p.setBandColor(1, Color(0.9f, 0.1f, 0.6f, 1.0f)); }},
      {"band level", [](ScatterPlot& p) { p.setBandLevel(0, -16); }},
      {"series colour",
       [](ScatterPlot& p) { p.setSeriesColor(p.getSeriesId(0u), Color(1.0f, 1.0f, 1.0f, 1.0f)); }},
      {"series width", [](ScatterPlot& p) { p.setSeriesWidth(p.getSeriesId(0u), 3); }},
      {"series visibility", [](ScatterPlot& p) { p.setSeriesVisible(p.getSeriesId(1u), false); }},
      {"label format", [](ScatterPlot& p) { p.setLabelFormat(ui::AXIS_Y, tamso::LABEL_FORMAT_HH_MM_SS); }},
      {"point", [](ScatterPlot& p) { p.insertPoint(p.getSeriesId(0u), 80, -40); }},
      {"model", [&](ScatterPlot& p) { p.setModel(empty.get()); }},
  };
  for (Change const& change : changes) {
    SCOPED_TRACE(change.name);
    ASSERT_TRUE(shown.waitForFrame());
    ASSERT_FALSE(repaints.hasDirtyRegions());
    change.apply(plot());
    EXPECT_TRUE(repaints.hasDirtyRegions());
  }
}

TEST_F(ScatterPlotGuiTest, AnOpaqueBandCoversItsLevels) {
  Color const opaque(0.9f, 0.1f, 0.6f, 1.0f);
  plot().setBandColor(1, opaque);
  ASSERT_TRUE(shown.waitForFrame());
  Rectangle const area = plotArea();
  // -23 lies inside the middle band (-18 to -28), 27 of the window's 40 units above its bottom.
  int const x = static_cast<int>(20 + area.x + area.width / 2);
  int const y = static_cast<int>(20 + area.y + area.height - 27 * area.height / 40);
  test::Pixel const shownPixel = shown.readPixels().at(x, y);
  EXPECT_NEAR(shownPixel.r, 0.9 * 255, 1.5);
  EXPECT_NEAR(shownPixel.g, 0.1 * 255, 1.5);
  EXPECT_NEAR(shownPixel.b, 0.6 * 255, 1.5);
}

TEST(ScatterPlotGoldenTest, ALoudnessHistoryMatchesTheGoldenImage) {
  ShownPanel shown(320, 200);
  ASSERT_TRUE(shown.ready());
  shown.content().setLayout(nullptr);
  auto plot = make<ScatterPlot>();
  plot->setBounds(0, 0, 320, 200);
  buildHistory(*plot);
  shown.content().add(plot.get());
  ASSERT_TRUE(shown.show());
  test::expectMatchesGolden("scatter-plot-history", shown.readPixels());
}

}  // namespace
