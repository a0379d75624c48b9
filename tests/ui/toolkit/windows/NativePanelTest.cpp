// The native panel without a display: creation, geometry and scale, the view's component
// listeners and its reshape guard, root-pane access and disposal. Nothing here attaches the
// view, so no X server is needed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/NativePanelUi.h"
#include "ui/toolkit/windows/PanelView.h"
#include "ui/toolkit/windows/RootPane.h"

namespace {

using test::make;
using ui::Point;
using ui::Rectangle;
using Calls = std::vector<std::string>;

// The expected listener strings such as "resized:panel" end in this name.
util::Ref<ui::NativePanel> makePanel() {
  auto panel = ui::NativePanel::create();
  panel->setName("panel");
  return panel;
}

// Holds a panel and lets its view go with it.
class NativePanelTest : public ::testing::Test {
 protected:
  // Disposing in the destructor unlinks panel and view even when a test stops early.
  ~NativePanelTest() override { panel_->dispose(); }

  // Tests drive the peer's view directly, standing in for the platform.
  ui::PanelView& view() { return *panel_->getNativePeer().view; }

  util::Ref<ui::NativePanel> panel_ = makePanel();
};

TEST(NativePanelCreateTest, OnlyThePlatformsPeerTypeCanBeCreated) {
  for (ui::NativePeerType type :
       {ui::NATIVE_PEER_TYPE_HIVIEW, ui::NATIVE_PEER_TYPE_HWND, ui::NATIVE_PEER_TYPE_NSVIEW}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Of the peer types tried, create gives a panel only for X11; every other type here gives
    // null.
    EXPECT_EQ(ui::NativePanel::create(type), nullptr);
  }
  util::Ref<ui::NativePanel> panel = makePanel();
  EXPECT_EQ(panel->getNativePeer().type, ui::NATIVE_PEER_TYPE_X11);
  ASSERT_NE(panel->getNativePeer().view, nullptr);
  EXPECT_EQ(panel->getNativePeer().view->getComponent(), panel.get());
  panel->dispose();
}

TEST_F(NativePanelTest, StartsOffScreenWithARootPaneAndNoServices) {
  EXPECT_EQ(panel_->getBounds(), Rectangle());
  EXPECT_EQ(panel_->getScale(), 1.0);
  EXPECT_EQ(panel_->getGraphics(), nullptr);
  EXPECT_EQ(panel_->getContext(), nullptr);
  EXPECT_EQ(panel_->getGlobal(), nullptr);
  EXPECT_FALSE(panel_->isDisplayable());
  // Before attaching, the panel has no graphics, context or global and is not displayable, yet it
  // already acts as a validate root.
  EXPECT_TRUE(panel_->isValidateRoot());
  EXPECT_NE(dynamic_cast<ui::NativePanelUi*>(panel_->getUi()), nullptr);
  EXPECT_NE(dynamic_cast<ui::BorderLayout*>(panel_->getLayout()), nullptr);
  ASSERT_EQ(panel_->getComponentCount(), 1u);
  EXPECT_EQ(panel_->getComponent(0), panel_->getRootPane());
  EXPECT_EQ(panel_->getContentPane(), panel_->getRootPane()->getContentPane());
  EXPECT_EQ(panel_->getGlassPane(), panel_->getRootPane()->getGlassPane());
  EXPECT_EQ(panel_->getLayeredPane(), panel_->getRootPane()->getLayeredPane());
  // Off screen there is no screen position to convert through.
  EXPECT_EQ(panel_->toGlobalCoordinates(Point(5, 5)), Point());
  EXPECT_EQ(panel_->toLocalCoordinates(Point(5, 5)), Point());
}

// Trace: at scale 2, a 400 by 300 frame gives 200 by 150 bounds. Going to scale 1 keeps those
// bounds and shrinks the frame to match. At 1.5, setBounds(10, 20, 100, 50) scales all four
// values, giving 15, 30, 150, 75.
TEST_F(NativePanelTest, BoundsAreTheViewFrameDividedByTheScale) {
  panel_->setScale(2);
  view().setFrame(Rectangle(0, 0, 400, 300));
  EXPECT_EQ(panel_->getBounds(), Rectangle(0, 0, 200, 150));
  EXPECT_EQ(panel_->getWidth(), 200);
  EXPECT_EQ(panel_->getNativeBounds(), Rectangle(0, 0, 400, 300));

  // A new scale keeps the panel's bounds and resizes the view.
  panel_->setScale(1);
  EXPECT_EQ(panel_->getBounds(), Rectangle(0, 0, 200, 150));
  EXPECT_EQ(panel_->getNativeBounds(), Rectangle(0, 0, 200, 150));

  panel_->setScale(1.5);
  panel_->setBounds(Rectangle(10, 20, 100, 50));
  EXPECT_EQ(panel_->getNativeBounds(), Rectangle(15, 30, 150, 75));
}

TEST_F(NativePanelTest, TheBackingSizeIsTheFrameInDevicePixels) {
  view().setFrame(Rectangle(0, 0, 100, 50));
  EXPECT_EQ(panel_->getBackingScale(), 1.0);
  EXPECT_EQ(panel_->getBackingSize(), ui::Dimension(100, 50));
  // The backing size is the frame times the backing scale: 100 by 50 at scale 2 is 200 by 100.
  view().setBackingScale(2);
  EXPECT_EQ(panel_->getBackingSize(), ui::Dimension(200, 100));
  // The panel's own units do not change with the density.
  EXPECT_EQ(panel_->getBounds(), Rectangle(0, 0, 100, 50));
  test::LogCapture log;
  // A backing scale of 0 is refused with one log line, and the previous 2 stays.
  view().setBackingScale(0);
  EXPECT_EQ(log.count("is not a scale; refused"), 1);
  EXPECT_EQ(panel_->getBackingScale(), 2.0);
}

// One frame handed to the view, and the listener calls it should cause.
struct FrameChange {
  char const* name;
  Rectangle frame;
  Calls calls;
};

TEST_F(NativePanelTest, TheViewReportsMovesAndResizesAsThePanels) {
  test::RecordingComponentListener listener;
  panel_->addComponentListener(&listener);
  // An identical frame reports nothing. A change of both origin and size reports the move before
  // the resize.
  std::vector<FrameChange> const changes = {
      {"first frame", Rectangle(0, 0, 100, 50), {"resized:panel"}},
      {"same frame", Rectangle(0, 0, 100, 50), {}},
      {"moved only", Rectangle(10, 20, 100, 50), {"moved:panel"}},
      {"resized only", Rectangle(10, 20, 120, 50), {"resized:panel"}},
      {"both", Rectangle(0, 0, 80, 40), {"moved:panel", "resized:panel"}},
  };
  for (FrameChange const& change : changes) {
    SCOPED_TRACE(change.name);
    listener.calls.clear();
    view().setFrame(change.frame);
    EXPECT_EQ(listener.calls, change.calls);
  }
  panel_->removeComponentListener(&listener);
  listener.calls.clear();
  // Once the listener is removed, a further frame change reaches it no more.
  view().setFrame(Rectangle(1, 1, 1, 1));
  EXPECT_EQ(listener.calls, Calls{});
}

// Resizes the panel again from inside the resize notification.
class ResizingAgain : public test::RecordingComponentListener {
 public:
  explicit ResizingAgain(ui::NativePanel& panel) : panel_(panel) {}
  void componentResized(ui::ComponentEvent& event) override {
    RecordingComponentListener::componentResized(event);
    // Runs while the outer reshape is still in progress.
    panel_.setBounds(Rectangle(0, 0, 300, 200));
  }

 private:
  ui::NativePanel& panel_;
};

TEST_F(NativePanelTest, AFrameChangeDuringAReshapeIsNotProcessedTwice) {
  ResizingAgain listener(*panel_);
  panel_->addComponentListener(&listener);
  // The outer change delivers one resize only. The nested 300 by 200 request reaches the frame but
  // is not reported a second time.
  panel_->setBounds(Rectangle(0, 0, 100, 50));
  EXPECT_EQ(listener.calls, Calls{"resized:panel"});
  // The frame took the inner change.
  EXPECT_EQ(panel_->getBounds(), Rectangle(0, 0, 300, 200));
  panel_->removeComponentListener(&listener);
}

TEST_F(NativePanelTest, RootPaneAccessForwardsToTheRootPane) {
  util::Ref<ui::Panel> content = make<ui::Panel>();
  panel_->setContentPane(content.get());
  EXPECT_EQ(panel_->getContentPane(), content.get());
  // The content pane is placed under the layered pane, not directly under the panel.
  EXPECT_EQ(content->getParent(), panel_->getLayeredPane());

  // Without a root pane nothing is there to ask.
  panel_->remove(0u);
  // Child 0 was the root pane, so every pane accessor now returns null.
  EXPECT_EQ(panel_->getRootPane(), nullptr);
  EXPECT_EQ(panel_->getContentPane(), nullptr);
  EXPECT_EQ(panel_->getGlassPane(), nullptr);
  EXPECT_EQ(panel_->getLayeredPane(), nullptr);
  // With no root pane this call has nothing to forward to; it only has to return.
  panel_->setContentPane(content.get());
}

TEST(NativePanelDisposeTest, DisposingUnlinksThePanelAndItsView) {
  util::Ref<ui::NativePanel> panel = makePanel();
  // The extra reference keeps the view alive after disposal, so its link back to the panel can be
  // checked.
  util::Ref<ui::PanelView> view(panel->getNativePeer().view);
  panel->setBounds(Rectangle(0, 0, 40, 30));
  panel->setScale(2);
  panel->dispose();
  EXPECT_EQ(panel->getNativePeer().view, nullptr);
  EXPECT_EQ(view->getComponent(), nullptr);
  // Disposal also resets the bounds to empty and the scale to 1.
  EXPECT_EQ(panel->getBounds(), Rectangle());
  EXPECT_EQ(panel->getScale(), 1.0);
  // Requests that need the peer do nothing.
  panel->setBounds(Rectangle(0, 0, 10, 10));
  // Each of these needs the peer, so after disposal it must return without effect; a second
  // dispose is allowed too.
  panel->setNeedsDisplay(true);
  panel->beginDraw();
  panel->endDraw();
  panel->dispose();
  EXPECT_EQ(panel->getNativeBounds(), Rectangle());
}

}  // namespace
