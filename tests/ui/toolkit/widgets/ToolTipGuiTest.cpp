// Tool tips under real input: the pointer moved through XTest over components of a shown
// panel, the tip's one-second timer stepped on the timers' clock, so every instant is
// exact and nothing waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/SteppedClock.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/ToolTipManager.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"

namespace {

constexpr int kButton1 = 1;

class ToolTipGuiTest : public test::SteppedClockTest {
 protected:
  void SetUp() override {
    shown_ = std::make_unique<test::ShownPanel>(240, 160);
    ASSERT_TRUE(shown_->ready());
    ui::Container& content = shown_->content();
    content.setLayout(nullptr);
    meter_ = add(content, ui::Rectangle(20, 20, 60, 30), "Loudness");
    plain_ = add(content, ui::Rectangle(100, 20, 40, 30), nullptr);
    edge_ = add(content, ui::Rectangle(190, 120, 50, 30), "A tip far too wide for the corner");
    // Shown on the real clock (the first frame comes from the repaint manager's timers);
    // the tip's timer then runs on the stepped one.
    ASSERT_TRUE(shown_->show());
    test::SteppedClockTest::SetUp();
  }

  void TearDown() override {
    test::SteppedClockTest::TearDown();
    shown_.reset();
  }

  static util::Ref<ui::Component> add(ui::Container& parent, ui::Rectangle const& bounds, char const* text) {
    util::Ref<ui::Component> const component = util::Ref<ui::Component>::adopt(new ui::Component());
    component->setBounds(bounds);
    component->setToolTipText(text);
    parent.add(component.get());
    return component;
  }

  // The pointer over `c` (or over the empty part of the content), delivered.
  void hover(ui::Component const& c) {
    shown_->movePointerTo(c);
    shown_->settle();
  }
  void hoverNothing() {
    shown_->movePointerTo(shown_->content(), ui::Point(-110, 60));
    shown_->settle();
  }

  ui::ToolTipManager& manager() { return *shown_->panel().getGlobal()->getToolTipManager(); }
  ui::RootPane& rootPane() { return *shown_->panel().getRootPane(); }

  std::unique_ptr<test::ShownPanel> shown_;
  util::Ref<ui::Component> meter_;
  util::Ref<ui::Component> plain_;
  util::Ref<ui::Component> edge_;
};

TEST_F(ToolTipGuiTest, TipAppearsAfterOneSecondBelowTheCentre) {
  hover(*meter_);
  util::Ref<ui::ToolTip> const tip(manager().getToolTip());
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->getComponent(), meter_.get());
  EXPECT_STREQ(tip->getText(), "Loudness");
  EXPECT_FALSE(tip->isVisible());
  ui::LayeredPane* layers = rootPane().getLayeredPane();
  ASSERT_EQ(tip->getParent(), layers);
  EXPECT_EQ(layers->getLayer(tip.get()), ui::ToolTipManager::TOOL_TIP_LAYER);
  // Half the width across, 10 units under the bottom edge, in the root pane's coordinates.
  EXPECT_EQ(tip->getLocation(), ui::Utilities::convertPoint(*meter_, ui::Point(30, 40), rootPane()));
  dispatchAt(0.999);
  EXPECT_FALSE(tip->isVisible());
  dispatchAt(1.0);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(manager().getToolTip(), tip.get());
  // A press takes it away.
  shown_->pressButton(kButton1, true);
  shown_->settle();
  shown_->pressButton(kButton1, false);
  shown_->settle();
  EXPECT_EQ(manager().getToolTip(), nullptr);
  EXPECT_EQ(tip->getParent(), nullptr);
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(ToolTipGuiTest, MovingOverTheComponentUpdatesTheText) {
  hover(*meter_);
  util::Ref<ui::ToolTip> const tip(manager().getToolTip());
  ASSERT_TRUE(tip);
  meter_->setToolTipText("Short-term loudness");
  shown_->movePointerTo(*meter_, ui::Point(5, 3));
  shown_->settle();
  EXPECT_EQ(manager().getToolTip(), tip.get());
  EXPECT_STREQ(tip->getText(), "Short-term loudness");
  dispatchAt(1.0);
  EXPECT_TRUE(tip->isVisible());
}

TEST_F(ToolTipGuiTest, LeavingWithinTheSecondShowsNothing) {
  hover(*meter_);
  util::Ref<ui::ToolTip> const tip(manager().getToolTip());
  ASSERT_TRUE(tip);
  dispatchAt(0.5);
  hoverNothing();
  EXPECT_EQ(tip->getParent(), nullptr);
  dispatchAt(3.0);
  EXPECT_FALSE(tip->isVisible());
  // The content pane under the pointer has no text: whatever tip it got stays hidden.
  if (ui::ToolTip* current = manager().getToolTip()) {
    EXPECT_NE(current->getComponent(), meter_.get());
    EXPECT_FALSE(current->isVisible());
  }
}

TEST_F(ToolTipGuiTest, NoTextNoTip) {
  hover(*plain_);
  util::Ref<ui::ToolTip> const tip(manager().getToolTip());
  // Built and placed on every entry all the same.
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->getComponent(), plain_.get());
  EXPECT_EQ(tip->getText(), nullptr);
  dispatchAt(5.0);
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(ToolTipGuiTest, TipPastTheRightEdgeIsMovedLeft) {
  hover(*edge_);
  util::Ref<ui::ToolTip> const tip(manager().getToolTip());
  ASSERT_TRUE(tip);
  ui::Point const natural = ui::Utilities::convertPoint(*edge_, ui::Point(25, 40), rootPane());
  ui::Dimension const size = tip->getPreferredSize();
  double const width = rootPane().getWidth();
  double const height = rootPane().getHeight();
  // The case at hand: too wide to start below the centre, narrower than the pane.
  ASSERT_GT(natural.x + size.width, width);
  ASSERT_LT(size.width, width);
  EXPECT_EQ(tip->getX() + size.width, width);
  // Below the component there is no room either: it ends at the bottom edge.
  ASSERT_GT(natural.y + size.height, height);
  EXPECT_EQ(tip->getY() + size.height, height);
  dispatchAt(1.0);
  EXPECT_TRUE(tip->isVisible());
}

TEST_F(ToolTipGuiTest, DestroyingTheComponentTakesItsPendingTip) {
  hover(*meter_);
  ui::ToolTip* tip = manager().getToolTip();
  ASSERT_NE(tip, nullptr);
  shown_->content().remove(meter_.get());
  EXPECT_FALSE(manager().isRegistered(*meter_));
  EXPECT_EQ(manager().getToolTip(), nullptr);
  // The last reference: the component, and the tip that held it, are gone.
  meter_ = nullptr;
  dispatchAt(2.0);
  EXPECT_EQ(manager().getToolTip(), nullptr);
  for (unsigned int i = 0; i < rootPane().getLayeredPane()->getComponentCount(); ++i) {
    EXPECT_EQ(dynamic_cast<ui::ToolTip*>(rootPane().getLayeredPane()->getComponent(i)), nullptr);
  }
  // The pointer moves on without the component.
  hover(*plain_);
  ASSERT_NE(manager().getToolTip(), nullptr);
  EXPECT_EQ(manager().getToolTip()->getComponent(), plain_.get());
}

}  // namespace
