// Exact painting of the scatter plot, recorded with a monospace font (characters 7 units
// wide, lines 14 high), so every position below follows by hand from the plot's rules.
//
// The plot is 225 x 218 with INT labels on both axes over the viewable range x 0..100,
// y -60..0. The Y sample is "-00" (two digits for 60): 21 wide, so the plot area starts at
// x = 25 and is 200 wide; the X label row takes 14 + 4, leaving 200 high. The visible window
// (10, -50, 20, 40) maps 10 pixels to a unit of x and 5 to a unit of y.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "meter/scatterplot/ScatterPlot.h"
#include "meter/scatterplot/ScatterPlotUi.h"
#include "tests/meter/scatterplot/PlotRecorder.h"
#include "tests/ui/support/ComponentTrees.h"

namespace {

using tamso::ScatterPlot;
using tamso::ScatterPlotUi;
using tamso::SeriesId;
using test::make;
using ui::Color;
using ui::Rectangle;

Color const kForeground(0.8f, 0.8f, 0.8f, 1.0f);
Color const kBands[3] = {{0.9f, 0.2f, 0.2f, 0.25f}, {0.2f, 0.9f, 0.2f, 0.25f}, {0.2f, 0.2f, 0.9f, 0.25f}};
Color const kCurve(1.0f, 0.6f, 0.0f, 1.0f);

class ScatterPlotPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    root->setBounds(0, 0, 400, 400);
    root->add(plot.get());
    plot->setBounds(0, 0, 225, 218);
    plot->setForegroundColor(kForeground);
    plot->setViewableBounds(Rectangle(0.0, -60.0, 100.0, 60.0));
    plot->setVisibleBounds(Rectangle(10.0, -50.0, 20.0, 40.0));
    for (unsigned int band = 0; band < 3; ++band) {
      plot->setBandColor(band, kBands[band]);
    }
    plot->setBandLevel(0, -20);
    plot->setBandLevel(1, -30);
  }

  test::PlotRecorder& paint() {
    recorder().calls.clear();
    recorder().polylines.clear();
    root->paint(recorder());
    return recorder();
  }
  test::PlotRecorder& recorder() { return root->recorder; }
  ScatterPlotUi& plotUi() { return dynamic_cast<ScatterPlotUi&>(*plot->getUi()); }

  // The calls of `what` made in `color`.
  std::vector<std::string> callsIn(std::string const& what, Color const& color) {
    std::vector<std::string> found;
    for (auto const& call : recorder().callsOf(what)) {
      if (call.color == color) {
        found.push_back(call.what);
      }
    }
    return found;
  }

  util::Ref<test::PlotRoot> root = make<test::PlotRoot>();
  util::Ref<ScatterPlot> plot = make<ScatterPlot>();
};

TEST_F(ScatterPlotPaintTest, ThePlotAreaLeavesRoomForTheLabels) {
  EXPECT_EQ(plotUi().getPlotBounds(*plot), Rectangle(25.0, 0.0, 200.0, 200.0));
  EXPECT_EQ(plotUi().getPlotCoordinate(*plot, 30, 7), ui::Point(5, 7));
  plot->setLabelsEnabled(ui::AXIS_X, false);
  EXPECT_EQ(plotUi().getPlotBounds(*plot), Rectangle(25.0, 0.0, 200.0, 218.0));
  plot->setLabelsEnabled(ui::AXIS_Y, false);
  EXPECT_EQ(plotUi().getPlotBounds(*plot), Rectangle(0.0, 0.0, 225.0, 218.0));
  // HH:MM:SS labels take "-00:00:00", 63 wide.
  plot->setLabelsEnabled(ui::AXIS_Y, true);
  plot->setLabelFormat(ui::AXIS_Y, tamso::LABEL_FORMAT_HH_MM_SS);
  EXPECT_EQ(plotUi().getPlotBounds(*plot), Rectangle(67.0, 0.0, 158.0, 218.0));
}

TEST_F(ScatterPlotPaintTest, LabelsSitUnderAndBesideTheirGridLines) {
  paint();
  // X: every 10 units (100 pixels, wider than the 28 of "-000"), centred under the line, in
  // the row below the plot area.
  std::vector<std::string> xLabels;
  std::vector<std::string> yLabels;
  for (auto const& call : recorder().callsOf("drawString")) {
    EXPECT_EQ(call.color, kForeground);
    (call.translateY == 200 ? xLabels : yLabels).push_back(call.what);
    if (call.translateY == 200) {
      EXPECT_EQ(call.translateX, 25);
    }
  }
  EXPECT_EQ(xLabels, (std::vector<std::string>{"drawString '10' -7 0", "drawString '20' 93 0",
                                               "drawString '30' 193 0"}));
  // Y: every 10 units (50 pixels), from one gap below the window, centred on the line
  // (half the line height, 7, above it): y = 200 - (v + 50) * 5 - 7.
  EXPECT_EQ(yLabels, (std::vector<std::string>{"drawString '-60' 0 243", "drawString '-50' 0 193",
                                               "drawString '-40' 0 143", "drawString '-30' 0 93",
                                               "drawString '-20' 0 43", "drawString '-10' 0 -7"}));
}

TEST_F(ScatterPlotPaintTest, GridLinesMapDataToPixels) {
  paint();
  std::vector<std::string> const major = callsIn("drawLine", kForeground);
  // Three X lines at x = 10, 20, 30, then Y lines at -60 ... -10.
  EXPECT_EQ(major, (std::vector<std::string>{
                       "drawLine 0 0 0 200", "drawLine 100 0 100 200", "drawLine 200 0 200 200",
                       "drawLine 0 250 200 250", "drawLine 0 200 200 200", "drawLine 0 150 200 150",
                       "drawLine 0 100 200 100", "drawLine 0 50 200 50", "drawLine 0 0 200 0"}));
  // Minor Y lines every unit from -51 to -10, five pixels apart, twice darker.
  std::vector<std::string> const minor = callsIn("drawLine", kForeground.darker().darker());
  ASSERT_EQ(minor.size(), 42u);
  EXPECT_EQ(minor.front(), "drawLine 0 205 200 205");
  EXPECT_EQ(minor.back(), "drawLine 0 0 200 0");
  for (auto const& call : recorder().callsOf("drawLine")) {
    EXPECT_EQ(call.translateX, 25);
    EXPECT_EQ(call.translateY, 0);
    EXPECT_TRUE(call.lineSmoothing);
  }
}

TEST_F(ScatterPlotPaintTest, ACurveRunsThroughItsPointsWithOneNeighbourBeyondEachEdge) {
  SeriesId const m = plot->addSeries("M");
  plot->setSeriesColor(m, kCurve);
  plot->setSeriesWidth(m, 2.5f);
  for (ui::Point const& p : {ui::Point(-20, -30), ui::Point(0, -30), ui::Point(12, -20), ui::Point(15, -45),
                             ui::Point(25, -5), ui::Point(40, -30), ui::Point(60, -30)}) {
    plot->insertPoint(m, p);
  }
  SeriesId const single = plot->addSeries("single");
  plot->insertPoint(single, 20, -30);
  paint();
  ASSERT_EQ(recorder().polylines.size(), 1u);
  test::PlotRecorder::Polyline const& line = recorder().polylines[0];
  // x 0 and 40 lie just outside 10..30; y -5 is held at the top of the window (-10).
  EXPECT_EQ(line.xs, (std::vector<float>{-100, 20, 50, 150, 300}));
  EXPECT_EQ(line.ys, (std::vector<float>{100, 50, 175, 0, 100}));
  EXPECT_EQ(line.color, kCurve);
  EXPECT_EQ(line.lineWidth, 2.5f);

  plot->setSeriesVisible(m, false);
  EXPECT_TRUE(paint().polylines.empty());
}

TEST_F(ScatterPlotPaintTest, BandsAreFilledOverTheCurvesFromNinetyNineDownToMinusNinetyNine) {
  SeriesId const m = plot->addSeries("M");
  plot->insertPoint(m, 0, -30);
  plot->insertPoint(m, 40, -30);
  paint();
  // Rows: y(v) = 200 - (v + 50) * 5, so 99 -> -545, -20 -> 50, -30 -> 100, -99 -> 445.
  EXPECT_EQ(recorder().fillsIn(kBands[0]), (std::vector<Rectangle>{Rectangle(0, -545, 200, 595)}));
  EXPECT_EQ(recorder().fillsIn(kBands[1]), (std::vector<Rectangle>{Rectangle(0, 50, 200, 50)}));
  EXPECT_EQ(recorder().fillsIn(kBands[2]), (std::vector<Rectangle>{Rectangle(0, 100, 200, 345)}));
  // Drawn last, over the curve.
  std::vector<std::string> const order = recorder().whats();
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.end() - 4, order.end()),
            (std::vector<std::string>{"drawPolyline 0", "fillRect 0 -545 200 595", "fillRect 0 50 200 50",
                                      "fillRect 0 100 200 345"}));
}

TEST_F(ScatterPlotPaintTest, AMajorGapIsDoubledUntilItsLabelsFit) {
  // 5 units over 200 pixels: 40 per unit. HH:MM:SS labels, 63 wide, need gap 2 (80 pixels).
  plot->setLabelFormat(ui::AXIS_X, tamso::LABEL_FORMAT_HH_MM_SS);
  plot->setMajorGridLineGap(ui::AXIS_X, 1);
  plot->setVisibleBounds(Rectangle(10.0, -50.0, 5.0, 40.0));
  paint();
  std::vector<std::string> xLabels;
  for (auto const& call : recorder().callsOf("drawString")) {
    if (call.translateY == 200) {
      xLabels.push_back(call.what);
    }
  }
  // Centred: 8 characters, 56 wide; x = (v - 10) * 40 - 28.
  EXPECT_EQ(xLabels, (std::vector<std::string>{"drawString '00:00:10' -28 0", "drawString '00:00:12' 52 0",
                                               "drawString '00:00:14' 132 0"}));
  EXPECT_EQ(callsIn("drawLine", kForeground).front(), "drawLine 0 0 0 200");
  EXPECT_EQ(callsIn("drawLine", kForeground)[1], "drawLine 80 0 80 200");
}

TEST_F(ScatterPlotPaintTest, TheYGridFollowsItsShift) {
  plot->setGridLineShift(ui::AXIS_Y, 23);
  plot->setMinorGridLineGap(ui::AXIS_Y, 0);
  paint();
  // The shift taken modulo 10 is 3: lines at -57, -47, ..., -17; y = 200 - (v + 50) * 5.
  std::vector<std::string> const lines = callsIn("drawLine 0 ", kForeground);
  EXPECT_EQ(lines, (std::vector<std::string>{"drawLine 0 0 0 200", "drawLine 0 235 200 235",
                                             "drawLine 0 185 200 185", "drawLine 0 135 200 135",
                                             "drawLine 0 85 200 85", "drawLine 0 35 200 35"}));
}

struct DegenerateCase {
  char const* name;
  void (*setUp)(ScatterPlot&);
  unsigned int xLines;
  unsigned int yLines;
  unsigned int minorLines;
};

class ScatterPlotDegenerateTest : public ScatterPlotPaintTest,
                                  public testing::WithParamInterface<DegenerateCase> {};

// Each of these once looped for ever (or drew millions of lines); now each ends at once with
// the lines that make sense.
TEST_P(ScatterPlotDegenerateTest, PaintsABoundedGrid) {
  DegenerateCase const& c = GetParam();
  c.setUp(*plot);
  paint();
  unsigned int xLines = 0;
  unsigned int yLines = 0;
  for (auto const& call : recorder().callsOf("drawLine")) {
    if (call.color == kForeground) {
      float x1, y1, x2, y2;
      ASSERT_EQ(std::sscanf(call.what.c_str(), "drawLine %f %f %f %f", &x1, &y1, &x2, &y2), 4);
      ++(x1 == x2 ? xLines : yLines);
    }
  }
  EXPECT_EQ(xLines, c.xLines);
  EXPECT_EQ(yLines, c.yLines);
  EXPECT_EQ(callsIn("drawLine", kForeground.darker().darker()).size(), c.minorLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScatterPlotDegenerateTest,
    testing::Values(
        // Smaller than its labels: the plot area has no width and no height.
        DegenerateCase{"NoPlotArea", [](ScatterPlot& p) { p.setSize(20, 10); }, 0, 0, 0},
        DegenerateCase{"ZeroGaps",
                       [](ScatterPlot& p) {
                         p.setMajorGridLineGap(ui::AXIS_X, 0);
                         p.setMajorGridLineGap(ui::AXIS_Y, 0);
                         p.setMinorGridLineGap(ui::AXIS_Y, 0);
                       },
                       0, 0, 0},
        DegenerateCase{"NegativeGaps",
                       [](ScatterPlot& p) {
                         p.setMajorGridLineGap(ui::AXIS_X, -10);
                         p.setMajorGridLineGap(ui::AXIS_Y, -10);
                         p.setMinorGridLineGap(ui::AXIS_Y, -1);
                       },
                       0, 0, 0},
        // Minor lines 1e-9 apart would be 5e-9 pixels apart: left out. The major gap doubles
        // from 1e-9 to 2^32 * 1e-9 = 4.29 (21.5 pixels, over the label height 14), so lines
        // at k * 4.29 for k = -13 (below -50 by one gap) up to -3 (the last below -10).
        DegenerateCase{"TinyGaps",
                       [](ScatterPlot& p) {
                         p.setMajorGridLineGap(ui::AXIS_Y, 1e-9);
                         p.setMinorGridLineGap(ui::AXIS_Y, 1e-9);
                       },
                       3, 11, 0}),
    [](testing::TestParamInfo<DegenerateCase> const& info) { return std::string(info.param.name); });

// Far from the origin the window is narrower than the resolution of its own x: a gap (made
// wide enough for the labels) below that resolution cannot step a grid walk forward.
TEST_F(ScatterPlotPaintTest, AWindowFinerThanItsCoordinatesEndsItsGridWalk) {
  plot->setViewableBounds(Rectangle(1e17, -60.0, 100.0, 60.0));
  plot->setVisibleBounds(Rectangle(1e17, -50.0, 1e-6, 40.0));
  plot->setMajorGridLineGap(ui::AXIS_X, 1e-3);
  paint();
  EXPECT_LE(callsIn("drawLine", kForeground).size(), 2u + 6u);
  EXPECT_LE(recorder().callsOf("drawString").size(), 1u + 6u);
}

TEST_F(ScatterPlotPaintTest, APlotWithoutModelPaintsOnlyItsBackground) {
  plot->setModel(nullptr);
  paint();
  EXPECT_EQ(recorder().whats(), (std::vector<std::string>{"fillRect 0 0 225 218"}));
  EXPECT_EQ(plot->getVisibleBounds(), Rectangle());
}

struct FormatCase {
  tamso::LabelFormat format;
  double value;
  char const* text;
};

double const kInfinity = std::numeric_limits<double>::infinity();

class LabelFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(LabelFormatTest, WritesTheValue) {
  FormatCase const& c = GetParam();
  EXPECT_STREQ(ScatterPlotUi::getFormattedString(c.format, c.value).getCString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFormatTest,
    testing::Values(FormatCase{tamso::LABEL_FORMAT_HH_MM_SS_000, -3725.5, "-01:02:05.500"},
                    FormatCase{tamso::LABEL_FORMAT_HH_MM_SS, 3725.5, "01:02:05"},
                    // 111 hours are shown as 99; minutes and seconds come from what is left.
                    FormatCase{tamso::LABEL_FORMAT_HH_MM_SS, 400000, "99:06:40"},
                    FormatCase{tamso::LABEL_FORMAT_INT, 2.5, "3"},
                    FormatCase{tamso::LABEL_FORMAT_INT, -2.5, "-3"},
                    FormatCase{tamso::LABEL_FORMAT_INT, -0.4, "0"},
                    // Outside the enumeration: clock time.
                    FormatCase{tamso::LabelFormat(7), 61, "00:01:01"},
                    // Far beyond a long: limited to the largest double below 2^63.
                    FormatCase{tamso::LABEL_FORMAT_INT, 1e30, "9223372036854774784"},
                    // Read as 10^15 s: 277777777777 h (shown 99), 2800 s left: 46 min 40 s.
                    FormatCase{tamso::LABEL_FORMAT_HH_MM_SS_000, kInfinity, "99:46:40.000"},
                    FormatCase{tamso::LABEL_FORMAT_INT, std::nan(""), "--"}));

TEST(ScatterPlotFormatTest, TheComponentFormatsFloats) {
  EXPECT_STREQ(ScatterPlot::getFormattedString(tamso::LABEL_FORMAT_INT, 2.5f).getCString(), "3");
  // -3.4028235e38, the meter's missing reading, stays a text of the buffer's size.
  EXPECT_STREQ(ScatterPlot::getFormattedString(tamso::LABEL_FORMAT_HH_MM_SS, -3.4028235e38f).getCString(),
               "-99:46:40");
}

}  // namespace
