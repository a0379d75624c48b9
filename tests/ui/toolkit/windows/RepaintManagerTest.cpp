// The repaint manager of an attached off-screen panel. Most tests refuse the refresh thread, so
// that the repaint task falls back to a 1 ms run-loop timer, and step the timer clock by hand:
// passes and frames are then counted at exact instants on this thread. The tests of the
// refresh thread itself wait with a generous timeout; nothing asserts how long a frame takes.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/GuiPatience.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/OffscreenPanel.h"
#include "ui/color/Color.h"
#include "ui/core/RunLoop.h"
#include "ui/core/detail/TimerClock.h"
#include "ui/platform/linux/core/ThreadDisplayLink.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RepaintManager.h"
#include "util/ReferenceListener.h"

namespace {

using test::kGuiPatience;
using test::OffscreenPanel;
using test::Pixel;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
Pixel const kRed{255, 0, 0, 255};
Pixel const kBlue{0, 0, 255, 255};

double gNow = 0.0;

double steppedClock() {
  return gNow;
}

int refuseThread(pthread_t*, pthread_attr_t const*, void* (*)(void*), void*) {
  return EAGAIN;
}

// Without a refresh thread and with the timer clock in the test's hands.
class SteppedRepaintTest : public testing::Test {
 protected:
  void SetUp() override {
    previousClock_ = ui::detail::TimerClock::setSource(&steppedClock);
    previousStarter_ = ui::ThreadDisplayLink::setThreadStarter(&refuseThread);
    gNow = 4096.0;
    loop_ = ui::RunLoop::getCurrent();
    ASSERT_NE(loop_, nullptr);
  }
  void TearDown() override {
    ui::ThreadDisplayLink::setThreadStarter(previousStarter_);
    ui::detail::TimerClock::setSource(previousClock_);
  }

  // One period of the update task: it records and offers a pass, and the repaint task, due
  // every millisecond, shows it (at the same instant or at the second dispatch).
  void tick() {
    gNow += 0.03;
    loop_->dispatch();
    gNow += 0.002;
    loop_->dispatch();
  }

  // Until the requests that attaching made have been shown.
  void settle(ui::RepaintManager& manager) {
    for (int i = 0; i < 3; ++i) {
      tick();
    }
    ASSERT_FALSE(manager.hasDirtyRegions());
  }

  test::LogCapture log_;  // the refused thread's warning
  ui::RunLoop* loop_ = nullptr;

 private:
  ui::detail::TimerClock::Source previousClock_ = nullptr;
  ui::ThreadDisplayLink::ThreadStarter previousStarter_ = nullptr;
};

TEST_F(SteppedRepaintTest, TwoRepaintsInOnePeriodMakeOnePassAndIdlePeriodsReplayNothing) {
  OffscreenPanel panel(kWidth, kHeight);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  ASSERT_TRUE(manager.isAsyncPaintingEnabled());
  settle(manager);
  int const paints = panel.swatch().getPaintCount();
  std::uint64_t const replays = manager.getReplayCount();
  std::uint32_t const frame = manager.getNextFrameNumber();

  panel.swatch().setBackgroundColor(ui::Color(1.0f, 0.0f, 0.0f));
  panel.swatch().repaint();
  EXPECT_TRUE(manager.hasDirtyRegions());
  EXPECT_EQ(manager.getNextFrameNumber(), frame) << "requests wait for the next pass";

  tick();
  EXPECT_EQ(panel.swatch().getPaintCount(), paints + 1);
  EXPECT_EQ(manager.getReplayCount(), replays + 1);
  EXPECT_EQ(manager.getLastShownFrameNumber(), frame) << "both requests carried the same frame";
  EXPECT_EQ(manager.getNextFrameNumber(), frame + 1);
  EXPECT_FALSE(manager.hasDirtyRegions());
  EXPECT_EQ(panel.pixelAt(kWidth / 2, kHeight / 2), kRed);

  // Passes go on being numbered and shown, but with nothing dirty nothing is painted or
  // replayed.
  for (int i = 0; i < 5; ++i) {
    tick();
  }
  EXPECT_EQ(manager.getLastShownFrameNumber(), frame + 5);
  EXPECT_EQ(panel.swatch().getPaintCount(), paints + 1);
  EXPECT_EQ(manager.getReplayCount(), replays + 1);
}

TEST_F(SteppedRepaintTest, TwoRevalidationsInOnePeriodValidateOnce) {
  OffscreenPanel panel(kWidth, kHeight);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  util::Ref<ui::Container> const box = test::make<ui::Container>();
  auto const layout = test::make<test::RecordingLayout>();
  box->setLayout(layout.get());
  panel.swatch().getParent()->add(box.get(), 0, nullptr);
  settle(manager);
  layout->calls.clear();

  box->revalidate();
  box->revalidate();
  EXPECT_TRUE(layout->calls.empty()) << "validation waits for the next pass";
  tick();
  EXPECT_EQ(layout->calls, std::vector<std::string>{"layout"});
  tick();
  EXPECT_EQ(layout->calls.size(), 1u);
}

TEST_F(SteppedRepaintTest, SynchronousPaintingWaitsForThePlatformToDraw) {
  OffscreenPanel panel(kWidth, kHeight);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  settle(manager);
  test::LogCapture debug(util::LOG_LEVEL_DEBUG);
  manager.setAsyncPaintingEnabled(false);
  manager.setAsyncPaintingEnabled(false);
  EXPECT_EQ(debug.count("RepaintManager::setAsyncPaintingEnabled:"), 1) << "the second call changes nothing";
  std::uint64_t const replays = manager.getReplayCount();
  unsigned int const requests = panel.view().getRedrawRequestCount();

  panel.swatch().setBackgroundColor(ui::Color(0.0f, 0.0f, 1.0f));
  panel.swatch().repaint();
  EXPECT_EQ(panel.view().getRedrawRequestCount(), requests + 2);
  for (int i = 0; i < 3; ++i) {
    tick();
  }
  EXPECT_EQ(manager.getReplayCount(), replays) << "no timer paints any more";
  EXPECT_TRUE(manager.hasDirtyRegions());

  std::uint32_t const frame = manager.getNextFrameNumber();
  panel.view().draw();
  EXPECT_EQ(panel.view().getRedrawRequestCount(), requests + 2) << "serving a redraw asks for no other";
  EXPECT_EQ(manager.getReplayCount(), replays + 1);
  EXPECT_EQ(manager.getLastShownFrameNumber(), frame);
  EXPECT_FALSE(manager.hasDirtyRegions());
  EXPECT_EQ(panel.pixelAt(kWidth / 2, kHeight / 2), kBlue);
  EXPECT_EQ(debug.count("RepaintManager::paintDirtyRegions:"), 2) << "a start and an end line";

  manager.setAsyncPaintingEnabled(true);
  manager.setAsyncPaintingEnabled(true);
  EXPECT_EQ(debug.count("RepaintManager::setAsyncPaintingEnabled:"), 2);
  panel.swatch().setBackgroundColor(ui::Color(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(panel.view().getRedrawRequestCount(), requests + 2)
      << "asynchronous painting asks the platform nothing";
  tick();
  EXPECT_EQ(manager.getReplayCount(), replays + 2) << "one set of timers, one pass";
}

// The fault this guards against: a pass that was judged newer than the last shown frame, then
// overtaken by a newer pass shown from the other thread before it was replayed, would land on
// top of the newer frame. Here a synchronous paint of frame N + 1 runs just as the repaint task
// is about to show frame N.
TEST_F(SteppedRepaintTest, AnOlderPassNeverOverwritesANewerFrame) {
  OffscreenPanel panel(kWidth, kHeight);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  settle(manager);
  std::uint32_t interleavedAt = 0;
  manager.setAsyncPaintingEnabled(false);
  manager.setShowHook([&](std::uint32_t frame) {
    if (interleavedAt == 0 && panel.swatch().getBackgroundColor() == ui::Color(1.0f, 0.0f, 0.0f)) {
      interleavedAt = frame;
      panel.swatch().setBackgroundColor(ui::Color(0.0f, 0.0f, 1.0f));
      manager.paintDirtyRegions();
    }
  });
  manager.setAsyncPaintingEnabled(true);
  std::uint64_t const replays = manager.getReplayCount();
  std::uint32_t const redFrame = manager.getNextFrameNumber();

  panel.swatch().setBackgroundColor(ui::Color(1.0f, 0.0f, 0.0f));
  tick();
  ASSERT_EQ(interleavedAt, redFrame);
  EXPECT_EQ(manager.getLastShownFrameNumber(), redFrame + 1);
  EXPECT_EQ(manager.getReplayCount(), replays + 1) << "the red pass was dropped, not replayed";
  EXPECT_EQ(panel.pixelAt(kWidth / 2, kHeight / 2), kBlue);
  EXPECT_FALSE(manager.hasDirtyRegions());

  manager.setAsyncPaintingEnabled(false);
  manager.setShowHook({});
}

TEST(RepaintManagerTest, RequestsOutsideANativePanelAreIgnored) {
  ui::RepaintManager manager;
  util::Ref<ui::Component> const loose = test::make<ui::Component>();
  manager.addDirtyRegion(*loose, 0, 0, 10, 10);
  EXPECT_FALSE(manager.hasDirtyRegions());
  manager.addInvalidComponent(nullptr);
  manager.validateInvalidComponents();
}

TEST(RepaintManagerTest, QueuedComponentsAreReleasedWhenValidatedOrRemoved) {
  ui::RepaintManager manager;
  util::Ref<ui::Container> const first = test::make<ui::Container>();
  util::Ref<ui::Container> const second = test::make<ui::Container>();
  manager.addInvalidComponent(first.get());
  manager.addInvalidComponent(first.get());
  manager.addInvalidComponent(second.get());
  EXPECT_EQ(first->getRefCount(), 2) << "queued once";
  manager.removeInvalidComponent(second.get());
  EXPECT_EQ(second->getRefCount(), 1);
  manager.validateInvalidComponents();
  EXPECT_EQ(first->getRefCount(), 1);
  manager.addInvalidComponent(second.get());
  manager.removeAllInvalidComponents();
  EXPECT_EQ(second->getRefCount(), 1);
}

// Records the thread a panel dies on.
class DeathWatch : public util::ReferenceListener {
 public:
  void removeReferences(util::WeakRef*) override { thread.store(std::this_thread::get_id()); }
  std::atomic<std::thread::id> thread{};
};

// With the refresh thread and the monotonic clock.
class RefreshThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    loop_ = ui::RunLoop::getCurrent();
    ASSERT_NE(loop_, nullptr);
  }

  ui::RunLoop* loop_ = nullptr;
};

TEST_F(RefreshThreadTest, FramesAreShownOnTheRefreshThread) {
  OffscreenPanel panel(kWidth, kHeight, 2);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  std::atomic<std::thread::id> showingThread{};
  manager.setAsyncPaintingEnabled(false);
  manager.setShowHook([&](std::uint32_t) { showingThread.store(std::this_thread::get_id()); });
  manager.setAsyncPaintingEnabled(true);

  panel.swatch().setBackgroundColor(ui::Color(1.0f, 0.0f, 0.0f));
  std::uint32_t const frame = manager.getNextFrameNumber();
  ASSERT_TRUE(loop_->runUntil([&] { return manager.getLastShownFrameNumber() >= frame; }, kGuiPatience));
  EXPECT_NE(showingThread.load(), std::this_thread::get_id());
  EXPECT_EQ(panel.pixelAt(kWidth, kHeight), kRed) << "the middle of the 128 x 96 device pixels";

  manager.setAsyncPaintingEnabled(false);
  manager.setShowHook({});
}

// The fault this guards against: stopping the refresh thread while holding a lock that the
// frame in progress still has to take. The frame here is held up until the user-interface
// thread is on its way to disabling, and must still complete (pruning, which takes the
// manager's lock) before the join returns.
TEST_F(RefreshThreadTest, DisablingWhileAFrameIsBeingShownWaitsForThatFrame) {
  OffscreenPanel panel(kWidth, kHeight);
  ASSERT_TRUE(panel.ready());
  ui::RepaintManager& manager = panel.repaintManager();
  std::mutex mutex;
  std::condition_variable changed;
  bool inShow = false;
  bool disabling = false;
  std::uint32_t const frame = manager.getNextFrameNumber();
  manager.setAsyncPaintingEnabled(false);
  manager.setShowHook([&](std::uint32_t shown) {
    std::unique_lock hold(mutex);
    if (shown != frame || inShow) {
      return;
    }
    inShow = true;
    changed.notify_all();
    changed.wait(hold, [&] { return disabling; });
    hold.unlock();
    // Gives the user-interface thread time to be inside the join.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  manager.setAsyncPaintingEnabled(true);
  panel.swatch().repaint();

  ASSERT_TRUE(loop_->runUntil(
      [&] {
        std::lock_guard hold(mutex);
        return inShow;
      },
      kGuiPatience));
  {
    std::lock_guard hold(mutex);
    disabling = true;
  }
  changed.notify_all();
  manager.setAsyncPaintingEnabled(false);
  EXPECT_GE(manager.getLastShownFrameNumber(), frame);
  EXPECT_FALSE(manager.hasDirtyRegions()) << "the frame in progress was pruned before the join returned";
  manager.setShowHook({});
}

TEST_F(RefreshThreadTest, PanelsAreReleasedOnTheUserInterfaceThread) {
  auto const view = ui::OffscreenPanelView::create();
  util::Ref<ui::NativePanel> panel = ui::NativePanel::create(view.get());
  DeathWatch watch;
  panel->addReferenceListener(&watch);
  // Without its view the panel cannot draw, and the refresh thread only prunes it; nothing
  // but the manager holds it once this test lets go.
  panel->dispose();
  ui::RepaintManager manager;
  manager.setAsyncPaintingEnabled(true);
  manager.addDirtyRegion(*panel, 0, 0, 1, 1);
  panel = nullptr;

  ASSERT_TRUE(loop_->runUntil([&] { return watch.thread.load() != std::thread::id(); }, kGuiPatience));
  EXPECT_EQ(watch.thread.load(), std::this_thread::get_id());
}

// A panel held only by its own Global's repaint manager, which it owns: letting it go from
// inside the manager destroys the manager too, and must come after the manager's last step.
// Without its view the panel has no drawing context, so it gets its Global by hand.
class SelfHeldPanelTest : public SteppedRepaintTest {
 protected:
  void SetUp() override {
    SteppedRepaintTest::SetUp();
    auto const view = ui::OffscreenPanelView::create();
    util::Ref<ui::NativePanel> panel = ui::NativePanel::create(view.get());
    panel->addReferenceListener(&watch_);
    panel->dispose();
    panel->addNotify();
    ASSERT_NE(panel->getGlobal(), nullptr);
    manager_ = panel->getGlobal()->getRepaintManager();
    ASSERT_TRUE(manager_->isAsyncPaintingEnabled());
    panel_ = panel.get();
    panel = nullptr;
    for (int i = 0; i < 3; ++i) {
      tick();
    }
    ASSERT_FALSE(gone());
  }

  bool gone() const { return watch_.thread.load() != std::thread::id(); }

  DeathWatch watch_;
  ui::NativePanel* panel_ = nullptr;
  ui::RepaintManager* manager_ = nullptr;
};

// The panel stays in the pass last shown until an update records over that pass.
TEST_F(SelfHeldPanelTest, GoesWhenAnUpdateOfItsManagerRecordsOverItsLastPass) {
  for (int i = 0; i < 10 && !gone(); ++i) {
    gNow += 0.03;
    loop_->dispatch();
  }
  EXPECT_EQ(watch_.thread.load(), std::this_thread::get_id());
}

TEST(RepaintManagerTest, DestructionReleasesPendingPanels) {
  auto const view = ui::OffscreenPanelView::create();
  util::Ref<ui::NativePanel> const panel = ui::NativePanel::create(view.get());
  panel->dispose();
  int const references = panel->getRefCount();
  {
    ui::RepaintManager manager;
    manager.addDirtyRegion(*panel, 0, 0, 1, 1);
    manager.addInvalidComponent(panel.get());
    EXPECT_EQ(panel->getRefCount(), references + 2);
  }
  EXPECT_EQ(panel->getRefCount(), references);
}

}  // namespace
