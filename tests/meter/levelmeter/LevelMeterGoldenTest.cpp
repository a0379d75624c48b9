// Level meters as the editor shows them, drawn by OpenGL through a native panel on the X
// server and compared with golden images: three segments, a level in the middle band, a hold
// mark in the top band, ticks and labels after the bar. The painting rules are probed exactly
// elsewhere; these catch what only the renderer shows (blending, text, lines on pixels).

#include <gtest/gtest.h>

#include <string>

#include "meter/levelmeter/LevelMeter.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/OffscreenPanel.h"
#include "ui/graphics/Font.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

using test::make;

struct GoldenCase {
  char const* name;
  ui::Orientation orientation;
  int width;
  int height;
};

class LevelMeterGoldenTest : public testing::TestWithParam<GoldenCase> {};

// 336 pixels over [-48, 0]: 7 pixels a unit, so labels 4 units apart stay clear of each other.
void setUpMeter(tamso::LevelMeter& meter, ui::Orientation orientation) {
  meter.setFont(make<ui::Font>("SansSerif", 0, 11).get());
  meter.setForegroundColor(ui::Color(0.85f, 0.87f, 0.90f));
  meter.setOpaque(false);
  meter.setOrientation(orientation);
  meter.setMinLevel(-48);
  meter.setMaxLevel(0);
  meter.addSegment(ui::Color(0.30f, 0.75f, 0.40f), -18);
  meter.addSegment(ui::Color(0.95f, 0.75f, 0.25f), -9);
  meter.addSegment(ui::Color(0.90f, 0.30f, 0.25f), 0);
  meter.setLevel(-12);
  meter.setHoldLevel(-5);
  meter.setTickAlignment(ui::ALIGN_VERTICAL_BOTTOM);
  meter.setTickLength(6);
  meter.setTicksEnabled(true);
  meter.setTickLabelsEnabled(true);
}

TEST_P(LevelMeterGoldenTest, MatchesTheGoldenImage) {
  GoldenCase const& c = GetParam();
  test::OffscreenPanel shown(c.width, c.height);
  ASSERT_TRUE(shown.ready());
  ui::RepaintManager& manager = shown.repaintManager();
  // Painted now, on this thread, when the view draws.
  manager.setAsyncPaintingEnabled(false);
  ui::Container& content = *shown.panel().getContentPane();
  content.remove(&shown.swatch());
  content.setLayout(nullptr);
  content.setBackgroundColor(ui::Color(0.12f, 0.13f, 0.15f));
  util::Ref<tamso::LevelMeter> meter = make<tamso::LevelMeter>();
  content.add(meter.get());
  setUpMeter(*meter, c.orientation);
  ui::Dimension const size = meter->getPreferredSize();
  if (c.orientation == ui::ORIENT_VERTICAL) {
    meter->setBounds(12, 12, size.getWidth(), 336);
  } else {
    meter->setBounds(12, 12, 336, size.getHeight());
  }

  shown.view().draw();
  test::Frame frame;
  frame.width = c.width;
  frame.height = c.height;
  frame.rgba = shown.view().readPixels();
  ASSERT_EQ(frame.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
  test::expectMatchesGolden(c.name, frame);
}

INSTANTIATE_TEST_SUITE_P(Meters, LevelMeterGoldenTest,
                         testing::Values(GoldenCase{"level-meter-horizontal", ui::ORIENT_HORIZONTAL, 360, 64},
                                         GoldenCase{"level-meter-vertical", ui::ORIENT_VERTICAL, 80, 360}),
                         [](testing::TestParamInfo<GoldenCase> const& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
