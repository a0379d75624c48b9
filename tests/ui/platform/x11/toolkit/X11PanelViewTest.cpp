// The X11 panel view on the test X server: its life cycle, what reaches the screen, and how
// redraw requests are served.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/EventTree.h"
#include "tests/ui/support/ShownPanel.h"
#include "ui/core/RunLoop.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/PanelView.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

using test::make;
using test::Pixel;
using test::ShownPanel;

Pixel const kRed{255, 0, 0, 255};
Pixel const kGreen{0, 255, 0, 255};
Pixel const kBlue{0, 0, 255, 255};

// A panel of one colour at (x, y, width, height) in `parent`, whose layout is switched off.
util::Ref<ui::Panel> addBox(ui::Container& parent, char const* name, ui::Color const& color, int x, int y,
                            int width, int height) {
  parent.setLayout(nullptr);
  util::Ref<ui::Panel> box = make<ui::Panel>();
  box->setName(name);
  box->setBackgroundColor(color);
  box->setBounds(x, y, width, height);
  parent.add(box.get());
  return box;
}

TEST(X11PanelViewTest, AttachingGivesTheTreeServicesAndDetachingTakesThemAway) {
  ShownPanel shown(100, 80);
  ASSERT_TRUE(shown.ready());
  util::Ref<ui::Panel> box = addBox(shown.content(), "box", ui::Color(1, 0, 0), 10, 10, 20, 20);
  box->setFocusable(true);
  ASSERT_TRUE(shown.show());
  ui::NativePanel& panel = shown.panel();
  EXPECT_NE(panel.getGlobal(), nullptr);
  EXPECT_NE(panel.getContext(), nullptr);
  EXPECT_NE(panel.getGraphics(), nullptr);
  EXPECT_TRUE(box->isDisplayable());
  EXPECT_TRUE(panel.getGlobal()->getRepaintManager()->isAsyncPaintingEnabled());
  EXPECT_TRUE(box->requestFocusInWindow());

  ui::PanelView& view = *panel.getNativePeer().view;
  {
    test::LogCapture log;
    EXPECT_FALSE(view.attachTo(shown.window().getWindow()));
    EXPECT_EQ(log.count("already attached"), 1);
  }

  view.detach();
  EXPECT_EQ(panel.getGlobal(), nullptr);
  EXPECT_EQ(panel.getContext(), nullptr);
  EXPECT_FALSE(box->isDisplayable());
  EXPECT_FALSE(box->hasFocus());

  // Back on screen with fresh services: the old focus owner is gone.
  ASSERT_TRUE(view.attachTo(shown.window().getWindow()));
  ASSERT_NE(panel.getGlobal(), nullptr);
  EXPECT_EQ(panel.getGlobal()->getEventDispatcher()->getKeyboardFocusManager().getFocusOwner(), nullptr);
  EXPECT_TRUE(shown.waitForFrame());
}

TEST(X11PanelViewTest, TheWindowShowsWhatTheTreePaintedAfterEachFrame) {
  ShownPanel shown(100, 80);
  ASSERT_TRUE(shown.ready());
  shown.content().setBackgroundColor(ui::Color(0, 0, 1));
  util::Ref<ui::Panel> box = addBox(shown.content(), "box", ui::Color(1, 0, 0), 10, 10, 20, 20);
  ASSERT_TRUE(shown.show());
  test::Frame frame = shown.readPixels();
  ASSERT_EQ(frame.width, 100);
  EXPECT_EQ(frame.at(10, 10), kRed);
  EXPECT_EQ(frame.at(29, 29), kRed);
  EXPECT_EQ(frame.at(30, 30), kBlue);
  EXPECT_EQ(frame.at(9, 9), kBlue);
  EXPECT_EQ(frame.at(99, 79), kBlue);

  box->setBackgroundColor(ui::Color(0, 1, 0));
  box->setLocation(50, 40);
  ASSERT_TRUE(shown.waitForFrame());
  frame = shown.readPixels();
  EXPECT_EQ(frame.at(20, 20), kBlue);
  EXPECT_EQ(frame.countRgb(50, 40, 20, 20, kGreen), 400);
}

struct ScaleCase {
  char const* name;
  double scale;
  double backingScale;
};

class X11PanelScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(X11PanelScaleTest, PanelUnitsBecomeScaledPixelsAndPixelsComeBackAsUnits) {
  ScaleCase const& c = GetParam();
  ShownPanel shown(60, 50, c.scale, c.backingScale);
  ASSERT_TRUE(shown.ready());
  shown.content().setBackgroundColor(ui::Color(0, 0, 1));
  util::Ref<ui::Panel> box = addBox(shown.content(), "box", ui::Color(1, 0, 0), 10, 10, 20, 20);
  std::vector<std::string> log;
  test::Recorder recorder("box", log);
  box->addMouseListener(&recorder);
  ASSERT_TRUE(shown.show());
  EXPECT_EQ(shown.panel().getBounds(), ui::Rectangle(0, 0, 60, 50));

  int const pixelsPerUnit = static_cast<int>(c.scale * c.backingScale);
  test::Frame const frame = shown.readPixels();
  ASSERT_EQ(frame.width, 60 * pixelsPerUnit);
  int const edge = 10 * pixelsPerUnit;
  int const size = 20 * pixelsPerUnit;
  EXPECT_EQ(frame.countRgb(edge, edge, size, size, kRed), size * size);
  EXPECT_EQ(frame.at(edge - 1, edge - 1), kBlue);
  EXPECT_EQ(frame.at(edge + size, edge + size), kBlue);

  // The box's centre, wherever its pixels are, arrives in the box's own units.
  shown.movePointerTo(*box);
  shown.click(1);
  shown.settle();
  std::vector<std::string> presses;
  for (std::string const& line : log) {
    if (line.find("pressed") != std::string::npos || line.find("released") != std::string::npos) {
      presses.push_back(line);
    }
  }
  EXPECT_EQ(presses, (std::vector<std::string>{"box pressed 10,10 x1", "box released 10,10 x1"}));
}

INSTANTIATE_TEST_SUITE_P(X11PanelViewTest, X11PanelScaleTest,
                         ::testing::Values(ScaleCase{"plain", 1, 1}, ScaleCase{"panelScale2", 2, 1},
                                           ScaleCase{"backingScale2", 1, 2}, ScaleCase{"both", 2, 1.5}),
                         [](::testing::TestParamInfo<ScaleCase> const& info) {
                           return std::string(info.param.name);
                         });

// Counts its paints; when asked, repaints itself from inside its paint.
class PaintCounter : public ui::Component {
 public:
  int paints = 0;
  bool repaintWhilePainting = false;

 protected:
  void paintComponent(ui::Graphics&) override {
    ++paints;
    if (repaintWhilePainting) {
      repaint();
    }
  }
};

class X11PanelRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    counter->setBounds(0, 0, 10, 10);
    shown.content().setLayout(nullptr);
    shown.content().add(counter.get());
    ASSERT_TRUE(shown.show());
    // Synchronous painting: every paint comes from a redraw request of the view.
    shown.panel().getGlobal()->getRepaintManager()->setAsyncPaintingEnabled(false);
    shown.settle();
    counter->paints = 0;
  }

  ShownPanel shown{40, 30};
  util::Ref<PaintCounter> counter = make<PaintCounter>();
};

TEST_F(X11PanelRedrawTest, RedrawRequestsBeforeTheDrawAreServedByOneDraw) {
  for (int i = 0; i < 3; ++i) {
    shown.panel().setNeedsDisplay(true);
  }
  shown.settle();
  EXPECT_EQ(counter->paints, 1);
}

TEST_F(X11PanelRedrawTest, RequestsMadeWhileDrawingAreIgnored) {
  counter->repaintWhilePainting = true;
  shown.panel().setNeedsDisplay(true);
  shown.settle();
  EXPECT_EQ(counter->paints, 1);
  // Had the repaint inside the paint asked for another draw, its expose would be here now.
  shown.settle();
  EXPECT_EQ(counter->paints, 1);
  // A request from outside the draw is served again.
  counter->repaintWhilePainting = false;
  counter->repaint();
  shown.settle();
  EXPECT_EQ(counter->paints, 2);
}

// Stands in for a plug-in host's run loop: records which descriptors it is asked to watch.
class RecordingDriver : public ui::RunLoop::Driver {
 public:
  void unwatchFileDescriptor(int fd) override { calls.push_back("unwatch " + std::to_string(fd)); }
  void watchFileDescriptor(int fd) override { calls.push_back("watch " + std::to_string(fd)); }

  std::vector<std::string> calls;
};

TEST(X11ConnectionTest, ADriverWatchesTheEventConnectionWhileItIsOpen) {
  RecordingDriver driver;
  std::string fd;
  ui::RunLoop* loop = nullptr;
  {
    ShownPanel shown(20, 20);
    ASSERT_TRUE(shown.ready());
    loop = &shown.loop();
    fd = std::to_string(ConnectionNumber(shown.window().getDisplay()));
    // The window holds the connection already: the driver hears of it at once.
    loop->attachDriver(&driver);
    EXPECT_EQ(driver.calls, std::vector<std::string>{"watch " + fd});
    ASSERT_TRUE(shown.show());
  }
  // The last user let go: the connection is closed and no longer watched.
  EXPECT_EQ(driver.calls, (std::vector<std::string>{"watch " + fd, "unwatch " + fd}));
  loop->detachDriver(&driver);
}

}  // namespace
