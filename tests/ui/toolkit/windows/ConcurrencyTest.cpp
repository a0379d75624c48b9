// A native panel shown by its refresh thread while the user-interface thread keeps changing the
// component tree: children come and go, move, change colour, fade and measure text, and the
// update task records passes of whatever the tree is at that moment. The refresh thread must
// only ever replay finished display lists. Built and run under ThreadSanitizer by the test
// command (a build of its own); under the other sanitizers it is a plain stress test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/OffscreenPanel.h"
#include "ui/color/Color.h"
#include "ui/core/RunLoop.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/TransitionManager.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

using test::make;

// Text drawn with metrics asked of the panel's graphics while it paints, so that the font
// caches serve the recording thread and the replaying thread at once.
class Caption : public ui::Component {
 public:
  explicit Caption(int number) : text_("caption " + std::to_string(number)) { setPreferredSize(90, 18); }

 protected:
  void paintComponent(ui::Graphics& g) override {
    g.setColor(getBackgroundColor());
    g.fillRect(0, 0, getWidth(), getHeight());
    ui::FontMetrics const metrics = g.getFontMetrics(*getFont());
    g.setColor(getForegroundColor());
    g.drawString(text_.c_str(), (getWidth() - metrics.stringWidth(text_.c_str())) / 2, metrics.getAscent());
  }

 private:
  std::string text_;
};

TEST(UiConcurrencyTest, APanelRepaintsWhileItsTreeChangesOnTheUserInterfaceThread) {
  // llvmpipe's rasteriser threads hand pixels over in ways ThreadSanitizer cannot see; with
  // none, Mesa rasterises on the thread that draws.
  setenv("LP_NUM_THREADS", "0", 1);
  test::OffscreenPanel panel(320, 240);
  ASSERT_TRUE(panel.ready());
  ui::RunLoop* const loop = ui::RunLoop::getCurrent();
  ASSERT_NE(loop, nullptr);
  ui::RepaintManager& manager = panel.repaintManager();
  ui::TransitionManager& transitions = *panel.panel().getGlobal()->getTransitionManager();
  ui::Container& content = *panel.panel().getContentPane();
  content.remove(&panel.swatch());
  content.setLayout(make<ui::FlowLayout>().get());
  std::uint64_t const replaysAtStart = manager.getReplayCount();

  std::vector<util::Ref<ui::Component>> children;
  for (int turn = 0; turn < 240 || manager.getReplayCount() < replaysAtStart + 20; ++turn) {
    ASSERT_LT(turn, 100000) << "the refresh thread showed no frames";
    auto const child = make<Caption>(turn);
    child->setBackgroundColor(ui::Color((turn % 7) / 7.0f, (turn % 5) / 5.0f, (turn % 3) / 3.0f));
    content.add(child.get(), static_cast<unsigned int>(turn % (children.size() + 1)), nullptr);
    children.push_back(child);
    if (turn % 4 == 0) {
      transitions.fadeIn(child.get(), 0.1f);
    }
    if (children.size() > 24) {
      content.remove(children.front().get());
      children.erase(children.begin());
    }
    children[turn % children.size()]->setPreferredSize(60 + turn % 50, 18);
    children[(turn * 7) % children.size()]->setForegroundColor(
        ui::Color(1.0f, 1.0f, static_cast<float>(turn % 2)));
    loop->runFor(0.002);
  }
  manager.setAsyncPaintingEnabled(false);
  EXPECT_GE(manager.getReplayCount(), replaysAtStart + 20);
}

}  // namespace
