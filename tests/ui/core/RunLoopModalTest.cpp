// The modal run of the user-interface thread's loop: it serves timers, ends on its flag
// alone, and leaves a quit() meant for an outer loop pending.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/GuiPatience.h"
#include "tests/ui/support/ProbeTask.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"

namespace {

using test::ProbeTask;

TEST(RunLoopModalTest, TimersRunInsideAndTheFlagEndsIt) {
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  ASSERT_NE(loop, nullptr);
  bool stopped = false;
  util::Ref<ProbeTask> const stop = ProbeTask::make([&](int run) { stopped = run == 3; });
  std::unique_ptr<ui::Timer> const timer(ui::Timer::create(stop.get(), 0.0, 0.001, true));
  ASSERT_NE(timer, nullptr);
  loop->runModal(stopped);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(stop->getRuns(), 3);
}

TEST(RunLoopModalTest, QuitIsLeftForTheOuterLoop) {
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  ASSERT_NE(loop, nullptr);
  bool stopped = false;
  // The first run asks the loop to quit, the second (a later dispatch) ends the modal run:
  // the quit did not end it.
  util::Ref<ProbeTask> const task = ProbeTask::make([&](int run) {
    if (run == 1) {
      loop->quit();
    } else {
      stopped = true;
    }
  });
  std::unique_ptr<ui::Timer> const timer(ui::Timer::create(task.get(), 0.0, 0.001, true));
  loop->runModal(stopped);
  EXPECT_EQ(task->getRuns(), 2);
  // Still pending: the outer loop ends after its first turn. Without the quit it would run
  // until the watchdog fires and answer true, long before its own timeout could answer false.
  util::Ref<ProbeTask> const watchdog = ProbeTask::make();
  std::unique_ptr<ui::Timer> const watchdogTimer(ui::Timer::create(watchdog.get(), test::kGuiPatience));
  EXPECT_FALSE(loop->runUntil([&] { return watchdog->getRuns() > 0; }, 2 * test::kGuiPatience));
  EXPECT_EQ(watchdog->getRuns(), 0);
}

TEST(RunLoopModalTest, ASetFlagReturnsAtOnce) {
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  ASSERT_NE(loop, nullptr);
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<ui::Timer> const timer(ui::Timer::create(task.get()));
  bool const stopped = true;
  loop->runModal(stopped);
  EXPECT_EQ(task->getRuns(), 0);
}

}  // namespace
