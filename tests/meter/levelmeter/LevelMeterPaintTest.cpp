// Exact probes of a level meter's painting, recorded with the stand-in font ("-60" is 21
// wide, a line 14 high). The scales are chosen so that positions are whole pixels by hand:
// 240 pixels over [-60, 0] give 4 pixels a unit, 252 pixels over [-60, 3] too.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "meter/levelmeter/LevelMeter.h"
#include "tests/meter/levelmeter/MeterRecorder.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

// Readable failure messages; found next to the type.
void PrintTo(Rectangle const& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

}  // namespace ui

namespace {

using tamso::LevelMeter;
using tamso::LevelMeterModel;
using test::make;
using test::MeterRecorder;
using Text = MeterRecorder::Text;
using Lines = std::vector<std::vector<double>>;
using Rectangles = std::vector<ui::Rectangle>;

ui::Color const kForeground(0.8f, 0.8f, 0.8f);
ui::Color const kGreen(0.2f, 0.8f, 0.3f);
ui::Color const kYellow(0.9f, 0.8f, 0.2f);
ui::Color const kRed(0.9f, 0.2f, 0.2f);
ui::Color const kTickGrey(0.5f, 0.5f, 0.5f, 1.0f);

// A meter in a recording root, `length` pixels along and as thick as it asks to be.
class MeterPaintTest : public testing::Test {
 protected:
  MeterPaintTest() {
    root->add(meter.get());
    meter->setForegroundColor(kForeground);
    // So that every fill recorded is the meter's own, not its background.
    meter->setOpaque(false);
  }

  LevelMeter& place(ui::Orientation orientation, float min, float max, int length) {
    meter->setOrientation(orientation);
    meter->setMaxLevel(max);
    meter->setMinLevel(min);
    ui::Dimension const size = meter->getPreferredSize();
    if (orientation == ui::ORIENT_VERTICAL) {
      meter->setBounds(0, 0, size.getWidth(), length);
    } else {
      meter->setBounds(0, 0, length, size.getHeight());
    }
    return *meter;
  }

  MeterRecorder& paint() {
    root->recorder.calls.clear();
    meter->paint(root->recorder);
    return root->recorder;
  }

  util::Ref<test::MeterRoot> root = make<test::MeterRoot>();
  util::Ref<LevelMeter> meter = make<LevelMeter>();
};

struct BarCase {
  char const* name;
  ui::Orientation orientation;
  float level;
  float hold;
  Rectangles fills;  // in the foreground colour, top or left first
};

class BarTest : public MeterPaintTest, public testing::WithParamInterface<BarCase> {};

// 240 pixels over [-60, 0]: -30 lies at 120, -15 at 180 from the minimum's end.
TEST_P(BarTest, FillsFromTheMinimumToTheLevelAndMarksTheHold) {
  BarCase const& c = GetParam();
  place(c.orientation, -60, 0, 240);
  meter->setLevel(c.level);
  meter->setHoldLevel(c.hold);
  EXPECT_EQ(paint().placedFillsIn(kForeground), c.fills);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarTest,
    testing::Values(
        BarCase{"VerticalHalfFullHoldAtMinimum", ui::ORIENT_VERTICAL, -30, -60, {{0, 120, 15, 120}}},
        BarCase{"HorizontalHalfFullHoldAtMinimum", ui::ORIENT_HORIZONTAL, -30, -60, {{0, 0, 120, 15}}},
        BarCase{"VerticalHoldAbove", ui::ORIENT_VERTICAL, -30, -15, {{0, 58, 15, 4}, {0, 120, 15, 120}}},
        BarCase{"HorizontalHoldAbove", ui::ORIENT_HORIZONTAL, -30, -15, {{0, 0, 120, 15}, {178, 0, 4, 15}}},
        // A hold at the level shows as 2 pixels just beyond the bar's end.
        BarCase{"VerticalHoldAtLevel", ui::ORIENT_VERTICAL, -30, -30, {{0, 118, 15, 2}, {0, 120, 15, 120}}},
        BarCase{"HorizontalHoldAtLevel", ui::ORIENT_HORIZONTAL, -30, -30, {{0, 0, 120, 15}, {120, 0, 2, 15}}},
        // 2 pixels (half a unit) inside the bar the hold vanishes.
        BarCase{"VerticalHoldInsideBar", ui::ORIENT_VERTICAL, -30, -30.5f, {{0, 120, 15, 120}}},
        BarCase{"HorizontalHoldInsideBar", ui::ORIENT_HORIZONTAL, -30, -30.5f, {{0, 0, 120, 15}}},
        // At the maximum the mark is cut at the bar's end: only its inner half shows.
        BarCase{"VerticalHoldAtMaximum", ui::ORIENT_VERTICAL, -30, 0, {{0, 0, 15, 2}, {0, 120, 15, 120}}},
        BarCase{"HorizontalFullWithHoldAtMaximum", ui::ORIENT_HORIZONTAL, 0, 0, {{0, 0, 240, 15}}},
        // An empty bar still shows a hold at the minimum.
        BarCase{"VerticalEmptyHoldAtMinimum", ui::ORIENT_VERTICAL, -60, -60, {{0, 238, 15, 2}}},
        BarCase{"HorizontalEmptyHoldAbove", ui::ORIENT_HORIZONTAL, -60, -55, {{18, 0, 4, 15}}}),
    [](testing::TestParamInfo<BarCase> const& info) { return std::string(info.param.name); });

struct BandCase {
  char const* name;
  ui::Orientation orientation;
  bool withRedSegment;
  float level;
  float hold;
  // The fills per colour, in component coordinates.
  Rectangles green, yellow, red, foreground;
};

class BandTest : public MeterPaintTest, public testing::WithParamInterface<BandCase> {};

// Segments green up to -20, yellow up to -10 and (when present) red up to 0, over [-60, 0]
// on 240 pixels: -20 lies 160 pixels from the minimum's end, -10 200.
TEST_P(BandTest, EachStretchTakesTheColourOfItsSegmentBand) {
  BandCase const& c = GetParam();
  place(c.orientation, -60, 0, 240);
  meter->addSegment(kYellow, -10);
  meter->addSegment(kGreen, -20);
  if (c.withRedSegment) {
    meter->addSegment(kRed, 0);
  }
  meter->setLevel(c.level);
  meter->setHoldLevel(c.hold);
  MeterRecorder const& recorder = paint();
  EXPECT_EQ(recorder.placedFillsIn(kGreen), c.green);
  EXPECT_EQ(recorder.placedFillsIn(kYellow), c.yellow);
  EXPECT_EQ(recorder.placedFillsIn(kRed), c.red);
  EXPECT_EQ(recorder.placedFillsIn(kForeground), c.foreground);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandTest,
    testing::Values(
        BandCase{"VerticalFull",
                 ui::ORIENT_VERTICAL,
                 true,
                 0,
                 0,
                 {{0, 80, 15, 160}},
                 {{0, 40, 15, 40}},
                 {{0, 0, 15, 40}},
                 {}},
        BandCase{"HorizontalFull",
                 ui::ORIENT_HORIZONTAL,
                 true,
                 0,
                 0,
                 {{0, 0, 160, 15}},
                 {{160, 0, 40, 15}},
                 {{200, 0, 40, 15}},
                 {}},
        // Above the last segment a vertical meter shows the foreground, a horizontal one
        // goes on in the last segment's colour.
        BandCase{"VerticalAboveTheLastSegment",
                 ui::ORIENT_VERTICAL,
                 false,
                 0,
                 0,
                 {{0, 80, 15, 160}},
                 {{0, 40, 15, 40}},
                 {},
                 {{0, 0, 15, 40}}},
        BandCase{"HorizontalAboveTheLastSegment",
                 ui::ORIENT_HORIZONTAL,
                 false,
                 0,
                 0,
                 {{0, 0, 160, 15}},
                 {{160, 0, 80, 15}},
                 {},
                 {}},
        // A level right at a segment's level ends in that segment's colour; a hold mark
        // across a boundary is split at it.
        BandCase{"VerticalHoldAcrossABoundary",
                 ui::ORIENT_VERTICAL,
                 true,
                 -20,
                 -10,
                 {{0, 80, 15, 160}},
                 {{0, 40, 15, 2}},
                 {{0, 38, 15, 2}},
                 {}},
        BandCase{"HorizontalHoldAcrossABoundary",
                 ui::ORIENT_HORIZONTAL,
                 true,
                 -20,
                 -10,
                 {{0, 0, 160, 15}},
                 {{198, 0, 2, 15}},
                 {{200, 0, 2, 15}},
                 {}},
        // Below the first segment's level its colour is used.
        BandCase{"VerticalLowLevel", ui::ORIENT_VERTICAL, true, -50, -60, {{0, 200, 15, 40}}, {}, {}, {}}),
    [](testing::TestParamInfo<BandCase> const& info) { return std::string(info.param.name); });

TEST_F(MeterPaintTest, TheBarAddsItsColoursWithTheirAlpha) {
  place(ui::ORIENT_HORIZONTAL, -60, 0, 240).setLevel(-30);
  MeterRecorder& recorder = root->recorder;
  // The delegate alone: the component's paint would put the state back afterwards.
  meter->getUi()->paint(recorder, *meter);
  ASSERT_FALSE(recorder.placedFillsIn(kForeground).empty());
  EXPECT_EQ(recorder.getSourceBlendFactor(), ui::BLEND_FACTOR_SRC_ALPHA);
  EXPECT_EQ(recorder.getDestinationBlendFactor(), ui::BLEND_FACTOR_ONE);
  EXPECT_TRUE(recorder.isColorModulateEnabled());
}

// Where each tick of [-60, 3] on 252 pixels lies from the minimum's end: 4 pixels a unit.
double along(int value) {
  return 4.0 * (value + 60);
}

TEST_F(MeterPaintTest, HorizontalTicksHangFromTheFarEdgeCoarseBelowMinus30FineAbove) {
  place(ui::ORIENT_HORIZONTAL, -60, 3, 252).setTicksEnabled(true);
  meter->setTickLength(6);
  Lines expected;
  for (int value : {-30, -40, -50, -60}) {
    expected.push_back({along(value), 0, along(value), 6});
  }
  for (int value = -24; value <= 3; ++value) {
    double const top = value % 4 == 0 ? 0 : 3;
    expected.push_back({along(value), top, along(value), 6});
  }
  MeterRecorder const& recorder = paint();
  EXPECT_EQ(recorder.placedLines(), expected);
  for (MeterRecorder::Call const& call : recorder.callsOf("drawLine")) {
    EXPECT_EQ(call.color, kTickGrey);
    EXPECT_EQ(call.lineWidth, 1.0f);
    EXPECT_FALSE(call.lineSmoothing);
  }
}

TEST_F(MeterPaintTest, VerticalTicksHangFromTheRightEdgeWithTheMinimumAtTheBottom) {
  place(ui::ORIENT_VERTICAL, -60, 3, 252).setTicksEnabled(true);
  Lines expected;
  for (int value : {-30, -40, -50, -60}) {
    expected.push_back({0, 252 - along(value), 4, 252 - along(value)});
  }
  for (int value = -24; value <= 3; ++value) {
    double const left = value % 4 == 0 ? 0 : 2;
    expected.push_back({left, 252 - along(value), 4, 252 - along(value)});
  }
  EXPECT_EQ(paint().placedLines(), expected);
}

// Labels every 10 from -30 down and every 4 from -24 up, each series drawn from its end of the
// scale inward; the coarse ones kept clear of the minimum's end, the fine ones of the other end,
// and a label that would overlap one drawn before left out. 240 pixels over [-60, 0].
TEST_F(MeterPaintTest, VerticalLabelsAreRightAlignedAndCentredOnTheirTicks) {
  place(ui::ORIENT_VERTICAL, -60, 0, 240).setTickLabelsEnabled(true);
  // Labels 21 wide (the widest, "-00"), over the bar at CENTER alignment.
  std::vector<Text> const expected =
      {
          {"-60", 0, 240 - 14},  // held inside the bottom edge
          {"-50", 0, 200 - 7},  {"-40", 0, 160 - 7}, {"-30", 0, 120 - 7},
          {"0", 14, 0},  // held inside the top edge, where "-4" would overlap it
          {"-8", 7, 32 - 7},    {"-12", 0, 48 - 7},  {"-16", 0, 64 - 7},
          {"-20", 0, 80 - 7},   {"-24", 0, 96 - 7},
      };
  MeterRecorder const& recorder = paint();
  EXPECT_EQ(recorder.placedTexts(), expected);
  EXPECT_EQ(recorder.textsIn(kTickGrey).size(), expected.size());
}

// 150 pixels over [-60, -3]: "-4" lies 3 pixels from the top and is held inside it; "-8" would
// overlap it. (Labels are 14 high, 7 wide per character.)
TEST_F(MeterPaintTest, LabelsNeverOverlapAndTheEndsKeepTheirs) {
  place(ui::ORIENT_VERTICAL, -60, -3, 150).setTickLabelsEnabled(true);
  std::vector<Text> const texts = paint().placedTexts();
  std::vector<std::string> names;
  for (Text const& t : texts) {
    names.push_back(t.text);
  }
  // Fine ticks 10.5 pixels apart: every other label stays.
  EXPECT_EQ(names, (std::vector<std::string>{"-60", "-50", "-40", "-30", "-4", "-12", "-20"}));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      ui::Rectangle const a(texts[i].x, texts[i].y, 7.0 * texts[i].text.size(), 14.0);
      ui::Rectangle const b(texts[j].x, texts[j].y, 7.0 * texts[j].text.size(), 14.0);
      EXPECT_FALSE(a.intersects(b)) << texts[i].text << " and " << texts[j].text;
    }
  }
}

TEST_F(MeterPaintTest, HorizontalLabelsAreCentredUnderTheirTicksAndKeptInside) {
  place(ui::ORIENT_HORIZONTAL, -60, 0, 240).setTickLabelsEnabled(true);
  // Three characters take 21 of the 16 pixels between fine ticks: "-12" and "-20" are left out.
  std::vector<Text> const expected = {
      {"-60", 0, 0},  // held inside the left edge
      {"-50", 40 - 10, 0},  {"-40", 80 - 10, 0},  {"-30", 120 - 10, 0},
      {"0", 240 - 7, 0},  // held inside the right edge
      {"-4", 224 - 7, 0},   {"-8", 208 - 7, 0},   {"-16", 176 - 10, 0}, {"-24", 144 - 10, 0},
  };
  EXPECT_EQ(paint().placedTexts(), expected);
}

// Where the bar, the ticks (their far edge) and the labels lie across the meter: the bar
// 15, ticks 4, labels 21 ("-00") or 14 (a line), gaps 4 each.
struct AlignmentCase {
  char const* name;
  ui::Orientation orientation;
  ui::VerticalAlignment alignment;
  double bar;
  double ticksFarEdge;
  double labels;
};

class AlignmentTest : public MeterPaintTest, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTest, PlacesBarTicksAndLabelsAcrossTheMeter) {
  AlignmentCase const& c = GetParam();
  place(c.orientation, -60, 0, 240);
  meter->setTickAlignment(c.alignment);
  meter->setTicksEnabled(true);
  meter->setTickLabelsEnabled(true);
  meter->setLevel(0);
  MeterRecorder const& recorder = paint();
  bool const vertical = c.orientation == ui::ORIENT_VERTICAL;
  Rectangles const bar = recorder.placedFillsIn(kForeground);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(vertical ? bar[0].x : bar[0].y, c.bar);
  Lines const lines = recorder.placedLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(vertical ? lines[0][2] : lines[0][3], c.ticksFarEdge);
  // "-30": 21 wide, right-aligned in the 21-wide column or placed on the line's top.
  std::vector<Text> const texts = recorder.placedTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(vertical ? texts[0].x : texts[0].y, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentTest,
    testing::Values(
        AlignmentCase{"VerticalCenter", ui::ORIENT_VERTICAL, ui::ALIGN_VERTICAL_CENTER, 0, 4, 0},
        AlignmentCase{"VerticalBottom", ui::ORIENT_VERTICAL, ui::ALIGN_VERTICAL_BOTTOM, 0, 23, 27},
        AlignmentCase{"VerticalTop", ui::ORIENT_VERTICAL, ui::ALIGN_VERTICAL_TOP, 33, 29, 0},
        AlignmentCase{"HorizontalCenter", ui::ORIENT_HORIZONTAL, ui::ALIGN_VERTICAL_CENTER, 0, 4, 0},
        AlignmentCase{"HorizontalBottom", ui::ORIENT_HORIZONTAL, ui::ALIGN_VERTICAL_BOTTOM, 0, 23, 27},
        AlignmentCase{"HorizontalTop", ui::ORIENT_HORIZONTAL, ui::ALIGN_VERTICAL_TOP, 26, 22, 0}),
    [](testing::TestParamInfo<AlignmentCase> const& info) { return std::string(info.param.name); });

// Every number in the recorded calls, to check that none is NaN or infinite.
bool allFinite(MeterRecorder const& recorder) {
  for (MeterRecorder::Call const& call : recorder.calls) {
    std::size_t const quote = call.what.rfind('\'');
    std::string const numbers = call.what.substr(quote == std::string::npos ? 0 : quote + 1);
    for (char const* word : {"nan", "inf"}) {
      if (numbers.find(word) != std::string::npos) {
        return false;
      }
    }
    if (!std::isfinite(call.translateX) || !std::isfinite(call.translateY)) {
      return false;
    }
  }
  return true;
}

// Scales without a positive finite span have no position for a value: everything lies at
// the minimum's end, so the bar is empty, the hold mark has no room and nothing is NaN.
struct DegenerateCase {
  char const* name;
  std::function<util::Ref<LevelMeterModel>()> model;
};

class DegenerateScaleTest : public MeterPaintTest, public testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateScaleTest, PlacesEverythingAtTheMinimumsEnd) {
  for (ui::Orientation orientation : {ui::ORIENT_HORIZONTAL, ui::ORIENT_VERTICAL}) {
    SCOPED_TRACE(orientation == ui::ORIENT_VERTICAL ? "vertical" : "horizontal");
    util::Ref<LevelMeterModel> model = GetParam().model();
    model->setOrientation(orientation);
    model->setTicksEnabled(true);
    model->setTickLabelsEnabled(true);
    model->addSegment(kGreen, 0);
    meter->setModel(model.get());
    meter->setForegroundColor(kForeground);
    ui::Dimension const size = meter->getPreferredSize();
    meter->setBounds(0, 0, size.getWidth(), size.getHeight());
    MeterRecorder const& recorder = paint();
    EXPECT_TRUE(recorder.callsOf("fillRect").empty()) << "no bar and no hold mark";
    EXPECT_TRUE(allFinite(recorder));
    double const minimumEnd = orientation == ui::ORIENT_VERTICAL ? size.height : 0;
    for (std::vector<double> const& line : recorder.placedLines()) {
      EXPECT_EQ(orientation == ui::ORIENT_VERTICAL ? line[1] : line[0], minimumEnd);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateScaleTest,
    testing::Values(DegenerateCase{"MaximumEqualsMinimum",
                                   [] {
                                     util::Ref<LevelMeterModel> model =
                                         make<LevelMeterModel>(-40.0f, -40.0f, -40.0f);
                                     model->setLevel(-10);
                                     return model;
                                   }},
                    DegenerateCase{"MaximumBelowMinimumFromTheConstructor",
                                   [] { return make<LevelMeterModel>(-20.0f, -50.0f, -30.0f); }},
                    DegenerateCase{"NaNFromTheConstructor",
                                   [] {
                                     float const nan = std::numeric_limits<float>::quiet_NaN();
                                     return make<LevelMeterModel>(nan, nan, nan);
                                   }},
                    // The span overflows to infinity; the tick loops stay within +-10000.
                    DegenerateCase{"SpanBeyondFloat",
                                   [] { return make<LevelMeterModel>(-3e38f, 3e38f, 0.0f); }}),
    [](testing::TestParamInfo<DegenerateCase> const& info) { return std::string(info.param.name); });

TEST_F(MeterPaintTest, AMeterWithoutAModelPaintsNothing) {
  place(ui::ORIENT_HORIZONTAL, -60, 0, 240).setLevel(-10);
  meter->setModel(nullptr);
  EXPECT_TRUE(paint().calls.empty());
}

}  // namespace
