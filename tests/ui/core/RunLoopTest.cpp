// The user-interface thread's loop in real time: its binding, event sources, host drivers,
// runUntil and quit. Waits are bounded by generous timeouts; nothing asserts how long
// anything took.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/GuiPatience.h"
#include "tests/ui/support/ProbeTask.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"

namespace {

// Bounds every wait: a loop that ignores quit() or a readable descriptor runs into it and
// fails the test instead of hanging it.
using test::kGuiPatience;
using test::ProbeTask;
using ui::RunLoop;
using ui::Timer;

// A non-blocking pipe whose read end serves as an event source's descriptor; the destructor closes
// both ends.
class Pipe {
 public:
  // A failure is only reported here, since a constructor cannot leave early; the descriptors then
  // stay -1.
  Pipe() { EXPECT_EQ(pipe2(fds_, O_NONBLOCK | O_CLOEXEC), 0); }
  ~Pipe() {
    close(fds_[0]);
    close(fds_[1]);
  }
  int getReadEnd() const { return fds_[0]; }
  void send(char const* bytes) const {
    EXPECT_EQ(write(fds_[1], bytes, strlen(bytes)), ssize_t(strlen(bytes)));
  }
  // Everything readable now, without blocking.
  std::size_t receive() const {
    std::size_t total = 0;
    char buffer[64];
    // Once the pipe is drained, a non-blocking read returns -1 and the loop stops.
    for (ssize_t n; (n = read(fds_[0], buffer, sizeof buffer)) > 0;) {
      total += static_cast<std::size_t>(n);
    }
    return total;
  }

 private:
  int fds_[2] = {-1, -1};
};

// Counts its dispatches and runs the optional callback each time; a descriptor of -1 stands for a
// source that has none.
class Source : public RunLoop::EventSource {
 public:
  explicit Source(int fd, std::function<void()> onDispatch = {})
      : fd_(fd), onDispatch_(std::move(onDispatch)) {}
  int getFileDescriptor() const override { return fd_; }
  void dispatchEvents() override {
    ++dispatches;
    if (onDispatch_) {
      onDispatch_();
    }
  }
  int dispatches = 0;

 private:
  int fd_;
  std::function<void()> onDispatch_;
};

// The multiset would reveal a descriptor watched twice, and unwatching one that is not watched
// fails the test.
class Driver : public RunLoop::Driver {
 public:
  void unwatchFileDescriptor(int fd) override {
    auto it = watched.find(fd);
    ASSERT_NE(it, watched.end()) << fd;
    watched.erase(it);
  }
  void watchFileDescriptor(int fd) override { watched.insert(fd); }
  std::multiset<int> watched;
};

class RunLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    loop_ = RunLoop::getCurrent();
    ASSERT_NE(loop_, nullptr);
  }

  RunLoop* loop_ = nullptr;
};

TEST_F(RunLoopTest, BelongsToTheFirstThreadThatAsks) {
  EXPECT_EQ(RunLoop::getCurrent(), loop_);
  RunLoop* elsewhere = loop_;
  // Asking from a second thread returns null, because the loop stays bound to the first thread
  // that asked.
  std::thread([&] { elsewhere = RunLoop::getCurrent(); }).join();
  EXPECT_EQ(elsewhere, nullptr);
}

TEST_F(RunLoopTest, OneShotTimerRunsOnceOnTheNextTurn) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<Timer> const timer(Timer::create(task.get()));
  EXPECT_EQ(task->getRuns(), 0);
  // A timer made from a task alone runs it on the next turn, on the thread running the loop.
  EXPECT_TRUE(loop_->runUntil([&] { return task->getRuns() == 1; }, kGuiPatience));
  EXPECT_EQ(task->getLastThread(), std::this_thread::get_id());
  // Extra running time brings no second run, so the timer fires only once.
  loop_->runFor(0.05);
  EXPECT_EQ(task->getRuns(), 1);
}

// What a plug-in host does: it calls dispatch() on its own timer and when a descriptor is
// readable; one call serves every source, readable or not, and then the due timers.
TEST_F(RunLoopTest, DispatchServesEverySourceThenTheDueTimers) {
  std::vector<char> order;
  Pipe pipe;
  Source withDescriptor(pipe.getReadEnd(), [&] { order.push_back('s'); });
  Source withoutDescriptor(-1, [&] { order.push_back('n'); });
  util::Ref<ProbeTask> const task = ProbeTask::make([&](int) { order.push_back('t'); });
  loop_->addEventSource(&withDescriptor);
  loop_->addEventSource(&withoutDescriptor);
  std::unique_ptr<Timer> const timer(Timer::create(task.get()));
  // The pipe is empty, yet its source is served: one dispatch serves each source in the order
  // added, then the due timer.
  loop_->dispatch();
  loop_->removeEventSource(&withDescriptor);
  loop_->removeEventSource(&withoutDescriptor);
  // With both sources removed and the one-shot timer spent, this dispatch adds nothing.
  loop_->dispatch();
  EXPECT_EQ(order, (std::vector<char>{'s', 'n', 't'}));
}

TEST_F(RunLoopTest, WaitingLoopWakesWhenASourceBecomesReadable) {
  Pipe pipe;
  std::size_t received = 0;
  // Reading everything at once leaves the descriptor unreadable, so the loop does not wake again
  // for the same bytes.
  Source source(pipe.getReadEnd(), [&] { received += pipe.receive(); });
  loop_->addEventSource(&source);
  std::thread writer([&] { pipe.send("abc"); });
  EXPECT_TRUE(loop_->runUntil([&] { return received == 3; }, kGuiPatience));
  writer.join();
  loop_->removeEventSource(&source);
}

TEST_F(RunLoopTest, SourceMayRemoveItselfWhileBeingServed) {
  Source* self = nullptr;
  // self is set only after construction; the lambda captures it by reference and reads it at
  // dispatch time.
  Source leaving(-1, [&] { loop_->removeEventSource(self); });
  self = &leaving;
  Source staying(-1);
  loop_->addEventSource(&leaving);
  loop_->addEventSource(&staying);
  // The first dispatch serves both sources and removes leaving; the second serves only staying.
  loop_->dispatch();
  loop_->dispatch();
  EXPECT_EQ(leaving.dispatches, 1);
  EXPECT_EQ(staying.dispatches, 2);
  loop_->removeEventSource(&staying);
}

TEST_F(RunLoopTest, DriverWatchesTheDescriptorsOfTheSources) {
  Pipe first;
  Pipe second;
  Source firstSource(first.getReadEnd());
  Source secondSource(second.getReadEnd());
  Source noDescriptor(-1);
  Driver driver;
  loop_->addEventSource(&firstSource);
  // Attaching the driver reports the descriptors of sources already added.
  loop_->attachDriver(&driver);
  EXPECT_EQ(driver.watched, (std::multiset<int>{first.getReadEnd()}));
  loop_->addEventSource(&secondSource);
  // A source without a descriptor gives the driver nothing to watch.
  loop_->addEventSource(&noDescriptor);
  EXPECT_EQ(driver.watched, (std::multiset<int>{first.getReadEnd(), second.getReadEnd()}));
  loop_->removeEventSource(&firstSource);
  EXPECT_EQ(driver.watched, (std::multiset<int>{second.getReadEnd()}));
  // Detaching unwatches every descriptor, and sources added later are not reported to the detached
  // driver.
  loop_->detachDriver(&driver);
  EXPECT_TRUE(driver.watched.empty());
  loop_->addEventSource(&firstSource);
  EXPECT_TRUE(driver.watched.empty());
  loop_->removeEventSource(&firstSource);
  loop_->removeEventSource(&secondSource);
  loop_->removeEventSource(&noDescriptor);
}

TEST_F(RunLoopTest, QuitEndsTheLoop) {
  enum class From { TASK, OTHER_THREAD };
  for (From const from : {From::TASK, From::OTHER_THREAD}) {
    SCOPED_TRACE(from == From::TASK ? "from a task" : "from another thread");
    std::atomic<bool> looping{false};
    util::Ref<ProbeTask> const starter = ProbeTask::make([&](int) {
      looping = true;
      if (from == From::TASK) {
        loop_->quit();
      }
    });
    util::Ref<ProbeTask> const watchdog = ProbeTask::make();
    std::unique_ptr<Timer> const starterTimer(Timer::create(starter.get()));
    // The watchdog fires after kGuiPatience, so runUntil returns true if the quit is ignored and
    // false only if the quit ends the loop first.
    std::unique_ptr<Timer> const watchdogTimer(Timer::create(watchdog.get(), kGuiPatience));
    std::thread quitter([&] {
      if (from == From::OTHER_THREAD) {
        // Waiting for the starter ensures the quit arrives while the loop is running, not before
        // it.
        while (!looping) {
          std::this_thread::yield();
        }
        loop_->quit();
      }
    });
    EXPECT_FALSE(loop_->runUntil([&] { return watchdog->getRuns() > 0; }, 2 * kGuiPatience));
    quitter.join();
    EXPECT_EQ(starter->getRuns(), 1);
  }
}

TEST_F(RunLoopTest, QuitWithNoLoopRunningEndsTheNextAfterOneDispatch) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  util::Ref<ProbeTask> const watchdog = ProbeTask::make();
  std::unique_ptr<Timer> const timer(Timer::create(task.get()));
  std::unique_ptr<Timer> const watchdogTimer(Timer::create(watchdog.get(), kGuiPatience));
  // The quit is held until the next loop runs; that loop performs one dispatch, which runs the
  // one-shot task, and then ends.
  loop_->quit();
  EXPECT_FALSE(loop_->runUntil([&] { return watchdog->getRuns() > 0; }, 2 * kGuiPatience));
  EXPECT_EQ(task->getRuns(), 1);
}

TEST_F(RunLoopTest, RunUntilAnswersWhetherThePredicateHeld) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<Timer> const timer(Timer::create(task.get()));
  // Holding already: no dispatch at all.
  EXPECT_TRUE(loop_->runUntil([] { return true; }, kGuiPatience));
  EXPECT_EQ(task->getRuns(), 0);
  // A predicate that never holds still gets one dispatch, which runs the task, before the short
  // timeout yields false.
  EXPECT_FALSE(loop_->runUntil([] { return false; }, 0.01));
  EXPECT_EQ(task->getRuns(), 1);
}

TEST_F(RunLoopTest, TaskMayRunANestedLoop) {
  util::Ref<ProbeTask> const inner = ProbeTask::make();
  std::unique_ptr<Timer> innerTimer;
  bool innerDone = false;
  util::Ref<ProbeTask> const outer = ProbeTask::make([&](int) {
    // The inner timer is created inside the task and served by a loop running nested within the
    // outer loop's dispatch.
    innerTimer = Timer::create(inner.get(), 0.001);
    innerDone = loop_->runUntil([&] { return inner->getRuns() == 1; }, kGuiPatience);
  });
  std::unique_ptr<Timer> const outerTimer(Timer::create(outer.get()));
  EXPECT_TRUE(loop_->runUntil([&] { return outer->getRuns() == 1; }, kGuiPatience));
  EXPECT_TRUE(innerDone);
  // Extra running shows that neither timer fired again after the nested loop returned.
  loop_->runFor(0.01);
  EXPECT_EQ(outer->getRuns(), 1);
  EXPECT_EQ(inner->getRuns(), 1);
}

}  // namespace
