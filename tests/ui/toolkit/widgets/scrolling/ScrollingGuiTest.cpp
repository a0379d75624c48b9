// Dials, scroll panes and tabbed panes under real input: XTest events from a second
// connection reach the panel's window and the widgets, found by name, as a user's would.
//
//   content (0, 0, 400, 300)
//   +- dial (20, 20, 100, 100)       ticks at 225, 180, 135 and 90 degrees
//   +- scroller (150, 20, 200, 150)  a scroll pane
//   |  +- viewport
//   |  |  +- sheet                   its view, 400 x 600
//   |  +- vertical                   its vertical bar
//   +- tabs (20, 180, 200, 100)      a tabbed pane with pages "one" and "two"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"

namespace {

using test::make;
using test::ShownPanel;
using ui::Point;
using namespace test::x_input;

class ActionCounter : public ui::ActionListener {
 public:
  void actionPerformed(ui::ActionEvent&) override { ++actions; }
  int actions = 0;
};

// Byte values of a colour as the window shows it, within one step of rounding.
void expectShows(test::Pixel const& pixel, ui::Color const& color) {
  EXPECT_NEAR(pixel.r, color.getRed() * 255, 1.5);
  EXPECT_NEAR(pixel.g, color.getGreen() * 255, 1.5);
  EXPECT_NEAR(pixel.b, color.getBlue() * 255, 1.5);
}

ui::Color const kPageOneColor(0.9f, 0.2f, 0.2f, 1.0f);
ui::Color const kPageTwoColor(0.2f, 0.3f, 0.9f, 1.0f);

class ScrollingGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    ui::Container& content = shown.content();
    content.setName("content");
    content.setLayout(nullptr);
    search_ = make<ui::ComponentSearch>(&content);

    auto dial = make<ui::Dial>();
    dial->setTickCount(4);
    float const angles[] = {225, 180, 135, 90};
    for (unsigned int i = 0; i < 4; ++i) {
      dial->setTickAngle(i, angles[i]);
    }
    dial->addActionListener(&actions);
    place(content, *dial, "dial", 20, 20, 100, 100);

    auto scroller = make<ui::ScrollPane>();
    auto sheet = make<ui::Panel>();
    sheet->setName("sheet");
    sheet->setPreferredSize(400, 600);
    scroller->add(sheet.get());
    scroller->getViewport()->setName("viewport");
    scroller->getVerticalScrollBar()->setName("vertical");
    place(content, *scroller, "scroller", 150, 20, 200, 150);

    auto tabs = make<ui::TabbedPane>();
    for (auto [name, color] : {std::pair{"one", kPageOneColor}, std::pair{"two", kPageTwoColor}}) {
      auto page = make<ui::Panel>();
      page->setName(name);
      page->setBackgroundColor(color);
      tabs->add(page.get(), name, nullptr);
    }
    place(content, *tabs, "tabs", 20, 180, 200, 100);
    ASSERT_TRUE(shown.show());
  }

  template <typename T>
  T& find(char const* path) {
    auto* found = dynamic_cast<T*>(search_->findComponent(path));
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  void moveTo(ui::Component const& c, Point const& offset) {
    shown.movePointerTo(c, offset);
    shown.settle();
  }

  void button(unsigned int which, bool down) {
    shown.pressButton(which, down);
    shown.settle();
  }

  ShownPanel shown{400, 300};
  ActionCounter actions;

 private:
  static void place(ui::Container& parent, ui::Component& c, char const* name, int x, int y, int width,
                    int height) {
    c.setName(name);
    c.setBounds(x, y, width, height);
    parent.add(&c);
  }

  util::Ref<ui::ComponentSearch> search_;
};

TEST_F(ScrollingGuiTest, DraggingADialFromItsLeftEdgeToItsTopSelectsTickTwoOnRelease) {
  auto& dial = find<ui::Dial>("content.dial");
  // The centre is (50, 50): (1, 50) lies straight left (180 degrees), (50, 1) straight up (90).
  moveTo(dial, Point(-49, 0));
  button(kLeftButton, true);
  EXPECT_TRUE(dial.getModel()->isPressed());
  EXPECT_EQ(dial.getModel()->getPressedTick(), 0u);

  // A quarter turn clockwise: 225 - 90 = 135, tick 2, shown while the button is held.
  moveTo(dial, Point(0, -49));
  EXPECT_EQ(dial.getModel()->getPressedTick(), 2u);
  EXPECT_EQ(dial.getSelectedTick(), 0u);
  EXPECT_EQ(actions.actions, 0);

  button(kLeftButton, false);
  EXPECT_FALSE(dial.getModel()->isPressed());
  EXPECT_EQ(dial.getSelectedTick(), 2u);
  EXPECT_EQ(actions.actions, 1);
}

TEST_F(ScrollingGuiTest, TheWheelScrollsTheViewAndTheBarFollows) {
  auto& scroller = find<ui::ScrollPane>("content.scroller");
  auto& bar = find<ui::ScrollBar>("content.scroller.vertical");
  auto& sheet = find<ui::Component>("content.scroller.viewport.sheet");
  bar.setUnitIncrement(10);
  EXPECT_EQ(bar.getValue(), 0);
  moveTo(scroller, Point(-20, 0));
  // One step towards the user: amount 1 at rotation 5, five units of 10.
  shown.click(kWheelDown);
  shown.settle();
  EXPECT_EQ(bar.getValue(), 50);
  EXPECT_EQ(sheet.getY(), -50);
  EXPECT_EQ(scroller.getViewport()->getViewPosition(), Point(0, 50));
}

TEST_F(ScrollingGuiTest, DraggingTheThumbScrollsInProportion) {
  auto& bar = find<ui::ScrollBar>("content.scroller.vertical");
  auto& sheet = find<ui::Component>("content.scroller.viewport.sheet");
  std::optional<ui::Rectangle> const thumb = ui::ScrollBarUi::getThumbBounds(bar);
  ASSERT_TRUE(thumb.has_value());
  int const length = bar.getHeight();
  int const range = bar.getMaximum() - bar.getMinimum();
  ASSERT_GT(length, 0);
  ASSERT_EQ(range, 600);
  // From the thumb's middle (offsets are from the bar's centre) 40 units down the bar.
  Point const grip(thumb->getX() + thumb->getWidth() / 2 - bar.getWidth() / 2,
                   thumb->getY() + thumb->getHeight() / 2 - bar.getHeight() / 2);
  moveTo(bar, grip);
  button(kLeftButton, true);
  EXPECT_EQ(bar.getValue(), 0);
  moveTo(bar, Point(grip.x, grip.y + 40));
  int const expected = static_cast<int>(std::trunc(40.0 * range / length));
  EXPECT_EQ(bar.getValue(), expected);
  button(kLeftButton, false);
  EXPECT_EQ(bar.getValue(), expected);
  EXPECT_EQ(sheet.getY(), -expected);
}

TEST_F(ScrollingGuiTest, ClickingATabShowsItsPage) {
  auto& tabs = find<ui::TabbedPane>("content.tabs");
  auto& one = find<ui::Component>("content.tabs.one");
  auto& two = find<ui::Component>("content.tabs.two");
  ASSERT_EQ(tabs.getSelectedIndex(), 0);
  Point const inPage = ui::Utilities::convertPoint(tabs, Point(100, 60), shown.panel());
  expectShows(shown.readPixels().at(inPage.getX(), inPage.getY()), kPageOneColor);

  // Tab 1 spans x 50..100 of the strip; its middle (75, 7) is (-25, -43) from the pane's centre.
  moveTo(tabs, Point(-25, -43));
  shown.click(kLeftButton);
  shown.settle();
  EXPECT_EQ(tabs.getSelectedIndex(), 1);
  EXPECT_FALSE(one.isVisible());
  EXPECT_TRUE(two.isVisible());
  ASSERT_TRUE(shown.waitForFrame());
  expectShows(shown.readPixels().at(inPage.getX(), inPage.getY()), kPageTwoColor);
}

}  // namespace
