// Small golden images of laid-out panels, read back from the window after the frame that
// showed them. They catch a layout or a paint in the wrong place end to end; the rules of
// each layout are tested exactly elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ShownPanel.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Panel.h"

namespace {

using test::make;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

util::Ref<ui::Panel> makeBox(ui::Color const& color, int width, int height) {
  util::Ref<ui::Panel> box = make<ui::Panel>();
  box->setBackgroundColor(color);
  box->setPreferredSize(width, height);
  return box;
}

void add(ui::Container& parent, util::Ref<ui::Panel> const& child, ui::BorderLayoutLocation location) {
  parent.add(child.get(), &location);
}

ui::Color const kDark(0.15f, 0.17f, 0.21f);
ui::Color const kRed(0.93f, 0.36f, 0.33f);
ui::Color const kYellow(0.98f, 0.71f, 0.27f);
ui::Color const kGreen(0.40f, 0.78f, 0.45f);
ui::Color const kBlue(0.30f, 0.62f, 0.93f);

// Four sides around a centre that flows three tiles.
void buildBorderLayout(ui::Container& content) {
  add(content, makeBox(kRed, 10, 20), ui::BORDER_LAYOUT_LOCATION_NORTH);
  add(content, makeBox(kGreen, 10, 14), ui::BORDER_LAYOUT_LOCATION_SOUTH);
  add(content, makeBox(kBlue, 30, 10), ui::BORDER_LAYOUT_LOCATION_WEST);
  add(content, makeBox(kYellow, 18, 10), ui::BORDER_LAYOUT_LOCATION_EAST);
  util::Ref<ui::Panel> centre = makeBox(kDark, 10, 10);
  for (ui::Color const& color : {kRed, kYellow, kGreen}) {
    centre->add(makeBox(color, 16, 16).get());
  }
  add(content, centre, ui::BORDER_LAYOUT_LOCATION_CENTER);
}

// A 2 x 2 grid: bars stacked on the y axis, a flow, and a nested border layout.
void buildGridLayout(ui::Container& content) {
  util::Ref<ui::Panel> grid = makeBox(kDark, 10, 10);
  grid->setLayout(make<ui::GridLayout>(2, 2, 4, 4).get());
  grid->setBorder(make<ui::EmptyBorder>(4, 4, 4, 4).get());
  util::Ref<ui::Panel> bars = makeBox(kBlue, 10, 10);
  bars->setLayout(make<ui::BoxLayout>(ui::AXIS_Y, 0.5).get());
  for (int width : {50, 36, 22}) {
    util::Ref<ui::Panel> bar = makeBox(kYellow, width, 12);
    // A panel would otherwise take all the room the box layout offers.
    bar->setMaximumSize(width, 12);
    bars->add(bar.get());
  }
  grid->add(bars.get());
  util::Ref<ui::Panel> flow = makeBox(kGreen, 10, 10);
  for (int i = 0; i < 5; ++i) {
    flow->add(makeBox(kDark, 12, 12).get());
  }
  grid->add(flow.get());
  util::Ref<ui::Panel> nested = makeBox(kRed, 10, 10);
  nested->setLayout(make<ui::BorderLayout>().get());
  add(*nested, makeBox(kDark, 10, 8), ui::BORDER_LAYOUT_LOCATION_NORTH);
  add(*nested, makeBox(kYellow, 10, 10), ui::BORDER_LAYOUT_LOCATION_CENTER);
  grid->add(nested.get());
  grid->add(makeBox(kYellow, 10, 10).get());
  add(content, grid, ui::BORDER_LAYOUT_LOCATION_CENTER);
}

struct GoldenCase {
  char const* name;
  void (*build)(ui::Container&);
};

class X11PanelGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(X11PanelGoldenTest, MatchesTheGoldenImage) {
  test::ShownPanel shown(kWidth, kHeight);
  ASSERT_TRUE(shown.ready());
  GetParam().build(shown.content());
  ASSERT_TRUE(shown.show());
  test::expectMatchesGolden(GetParam().name, shown.readPixels());
}

INSTANTIATE_TEST_SUITE_P(Layouts, X11PanelGoldenTest,
                         ::testing::Values(GoldenCase{"panel-border-layout", buildBorderLayout},
                                           GoldenCase{"panel-grid-layout", buildGridLayout}),
                         [](::testing::TestParamInfo<GoldenCase> const& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
