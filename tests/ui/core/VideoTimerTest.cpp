// The refresh thread behind ui::VideoTimer, and the fallback to a run-loop timer when no
// thread can be had. Waits poll with a generous timeout; nothing asserts how long a tick takes.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/GuiPatience.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/ProbeTask.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"
#include "ui/core/VideoTimer.h"
#include "ui/platform/linux/core/ThreadDisplayLink.h"

namespace {

using test::ProbeTask;
using ui::VideoTimer;

// Polls until `condition` holds; false when the patience runs out first.
bool waitFor(std::function<bool()> const& condition) {
  auto const deadline = test::guiDeadline();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Long enough for several ticks, had any been left running.
void letTicksPass() {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TEST(VideoTimerTest, RunsOnItsOwnThreadUntilCancelled) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<VideoTimer> const timer(VideoTimer::create(task.get()));
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(waitFor([&] { return task->getRuns() >= 3; }));
  EXPECT_NE(task->getLastThread(), std::this_thread::get_id());
  timer->cancel();
  int const runsAtCancel = task->getRuns();
  letTicksPass();
  EXPECT_EQ(task->getRuns(), runsAtCancel);
  timer->cancel();
  // The handle keeps its task until it is deleted.
  EXPECT_EQ(task->getRefCount(), 2);
}

TEST(VideoTimerTest, DeletingStopsTheThreadAndReleasesTheTask) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<VideoTimer> timer = VideoTimer::create(task.get());
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(waitFor([&] { return task->getRuns() >= 3; }));
  timer.reset();
  int const runsAtDelete = task->getRuns();
  EXPECT_EQ(task->getRefCount(), 1);
  letTicksPass();
  EXPECT_EQ(task->getRuns(), runsAtDelete);
}

TEST(VideoTimerTest, CancelFromItsOwnTaskIsRefused) {
  test::LogCapture log;
  std::atomic<VideoTimer*> self{nullptr};
  std::atomic<int> cancelledAtRun{0};
  util::Ref<ProbeTask> const task = ProbeTask::make([&](int run) {
    // The first runs may come before `self` is set.
    if (VideoTimer* timer = self.load(); timer != nullptr && cancelledAtRun == 0) {
      cancelledAtRun = run;
      timer->cancel();
    }
  });
  std::unique_ptr<VideoTimer> const timer = VideoTimer::create(task.get());
  ASSERT_NE(timer, nullptr);
  self = timer.get();
  ASSERT_TRUE(waitFor([&] { return cancelledAtRun > 0 && task->getRuns() >= cancelledAtRun + 2; }));
  EXPECT_EQ(log.count("VideoTimer::cancel: refused on the video timer's own thread."), 1);
}

TEST(VideoTimerTest, TaskMayDeleteItsOwnTimer) {
  std::atomic<VideoTimer*> self{nullptr};
  util::Ref<ProbeTask> const task = ProbeTask::make([&](int) { delete self.exchange(nullptr); });
  // From here the task owns the timer.
  VideoTimer* const timer = VideoTimer::create(task.get()).release();
  ASSERT_NE(timer, nullptr);
  self = timer;
  // The thread ends after the run that deletes it, and drops its reference to the task there.
  ASSERT_TRUE(waitFor([&] { return task->getRefCount() == 1; }));
  int const runs = task->getRuns();
  EXPECT_GE(runs, 1);
  letTicksPass();
  EXPECT_EQ(task->getRuns(), runs);
}

int refuseThread(pthread_t*, pthread_attr_t const*, void* (*)(void*), void*) {
  return EAGAIN;
}

TEST(VideoTimerTest, WithoutAThreadCreateFailsAndARunLoopTimerTakesOver) {
  ui::RunLoop* const loop = ui::RunLoop::getCurrent();
  ASSERT_NE(loop, nullptr);
  test::LogCapture log;
  util::Ref<ProbeTask> const task = ProbeTask::make();
  ui::ThreadDisplayLink::ThreadStarter const previous =
      ui::ThreadDisplayLink::setThreadStarter(&refuseThread);
  std::unique_ptr<VideoTimer> const refused = VideoTimer::create(task.get());
  ui::ThreadDisplayLink::setThreadStarter(previous);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(log.count("VideoTimer::create: Failed to start display link (" + std::to_string(EAGAIN) + ")."),
            1);
  EXPECT_EQ(task->getRefCount(), 1);
  // What the repaint manager does then: the same task every millisecond on this thread.
  std::unique_ptr<ui::Timer> const fallback(ui::Timer::create(task.get(), 0.0, 0.001, true));
  ASSERT_NE(fallback, nullptr);
  EXPECT_TRUE(loop->runUntil([&] { return task->getRuns() >= 3; }, test::kGuiPatience));
  EXPECT_EQ(task->getLastThread(), std::this_thread::get_id());
}

TEST(VideoTimerTest, CreateWithoutATaskIsRefused) {
  test::LogCapture log;
  EXPECT_EQ(VideoTimer::create(nullptr), nullptr);
  EXPECT_EQ(log.count("VideoTimer::create: no task."), 1);
}

}  // namespace
