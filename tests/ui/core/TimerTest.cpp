// Timers on the user-interface thread, driven by RunLoop::dispatch() under a clock the tests
// step by hand: schedules are checked at exact instants, with no sleeping.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ProbeTask.h"
#include "tests/ui/support/SteppedClock.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"
#include "util/ReferenceListener.h"

namespace {

using test::ProbeTask;
using ui::Timer;

using TimerTest = test::SteppedClockTest;

// Each case creates one timer at time 0 and then dispatches at its steps in order. The expected
// counts are cumulative, so each one includes every earlier run of the same timer.
struct ScheduleCase {
  char const* name;
  double delay;
  double interval;
  bool repeats;
  // Dispatch instants (seconds after creation) and the runs counted after each.
  std::vector<std::pair<double, int>> steps;
};

TEST_F(TimerTest, FiresOnSchedule) {
  // The NaN and infinity values feed the delay and interval columns. Per the cases, a NaN delay
  // fires at once like a negative one, and a NaN interval is clamped like zero or a negative one.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  double const infinity = std::numeric_limits<double>::infinity();
  std::vector<ScheduleCase> const cases = {
      {"one-shot at once", 0.0, 0.1, false, {{0.0, 1}, {0.0, 1}, {10.0, 1}}},
      {"one-shot after its delay", 0.5, 0.1, false, {{0.0, 0}, {0.25, 0}, {0.5, 1}, {2.0, 1}}},
      {"negative delay is none", -1.0, 0.1, false, {{0.0, 1}}},
      {"delay that is not a number is none", nan, 0.1, false, {{0.0, 1}}},
      {"infinite delay never comes", infinity, 0.1, false, {{0.0, 0}, {1e9, 0}}},
      // Due at 0, 0.125, 0.25; the firings 0.375 to 0.875 are missed while nothing
      // dispatches, the one at 1.0 comes late (and counts once), and the grid continues.
      {"repeating skips missed firings",
       0.0,
       0.125,
       true,
       {{0.0, 1}, {0.0625, 1}, {0.125, 2}, {0.25, 3}, {1.0, 4}, {1.0625, 4}, {1.125, 5}}},
      // A late dispatch does not move the grid: 0.75 stays due after a run at 0.625.
      {"grid starts at the delay", 0.5, 0.25, true, {{0.25, 0}, {0.625, 1}, {0.6875, 1}, {0.75, 2}}},
      {"zero interval becomes 0.1 ms", 0.0, 0.0, true, {{0.0, 1}, {0.00005, 1}, {0.0001, 2}, {1.0, 3}}},
      {"negative interval becomes 0.1 ms", 0.0, -1.0, true, {{0.0, 1}, {0.00005, 1}, {0.0001, 2}}},
      {"interval that is not a number becomes 0.1 ms", 0.0, nan, true, {{0.0, 1}, {0.0001, 2}}},
  };
  // Worked case "zero interval becomes 0.1 ms": the grid is 0, 0.0001, 0.0002 and so on. At
  // 0.00005 nothing is due, so the count stays 1. At 0.0001 it reaches 2. At 1.0 thousands of
  // firings have passed but only one run is added, so the count is 3.
  for (ScheduleCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is reset before each case because the previous case may have left it far ahead
    // (1e9). The delay counts from creation, so the timer must be created after the reset.
    setTime(0.0);
    util::Ref<ProbeTask> const task = ProbeTask::make();
    // The timer is deleted at the end of each iteration, so only the current case's timer is alive
    // while the next case dispatches.
    std::unique_ptr<Timer> const timer(Timer::create(task.get(), c.delay, c.interval, c.repeats));
    // ASSERT leaves the whole test body, so a refused create skips all remaining cases, not only
    // this one.
    ASSERT_NE(timer, nullptr);
    for (auto const& [at, runs] : c.steps) {
      dispatchAt(at);
      EXPECT_EQ(task->getRuns(), runs) << "at " << at;
    }
  }
}

// With a 0.125 s interval over 0..2.0 inclusive, there are 16 intervals plus the firing at 0,
// which gives 17. Every due instant k*0.125 equals step 8k/64, an exact binary fraction, so each
// firing is hit exactly on time and none is merged into a later one.
TEST_F(TimerTest, RepeatingTimerFiresOnceForEveryIntervalOfASpan) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<Timer> const timer(Timer::create(task.get(), 0.0, 0.125, true));
  // Dispatching every 1/64 s over two seconds: firings at 0, 0.125, ..., 2.0.
  for (int step = 0; step <= 128; ++step) {
    dispatchAt(step / 64.0);
  }
  EXPECT_EQ(task->getRuns(), 17);
}

// All three timers are due by 0.5 and run in one dispatch. b and c (due at 0.125) come before a
// (due at 0.25), and b precedes c because it was created first.
TEST_F(TimerTest, RunsDueTimersInDueOrderThenCreationOrder) {
  std::vector<char> order;
  auto const recorder = [&order](char name) {
    return ProbeTask::make([&order, name](int) { order.push_back(name); });
  };
  util::Ref<ProbeTask> const a = recorder('a');
  util::Ref<ProbeTask> const b = recorder('b');
  util::Ref<ProbeTask> const c = recorder('c');
  std::unique_ptr<Timer> const timerA(Timer::create(a.get(), 0.25));
  std::unique_ptr<Timer> const timerB(Timer::create(b.get(), 0.125));
  std::unique_ptr<Timer> const timerC(Timer::create(c.get(), 0.125));
  dispatchAt(0.5);
  EXPECT_EQ(order, (std::vector<char>{'b', 'c', 'a'}));
}

TEST_F(TimerTest, TimerMadeByATaskWaitsForTheNextDispatch) {
  util::Ref<ProbeTask> const made = ProbeTask::make();
  std::unique_ptr<Timer> madeTimer;
  // The timer made inside the run is assigned through the captured reference. Its first dispatch
  // must be a later one, even though the clock has not moved.
  util::Ref<ProbeTask> const maker = ProbeTask::make([&](int) { madeTimer = Timer::create(made.get()); });
  std::unique_ptr<Timer> const makerTimer(Timer::create(maker.get()));
  // The clock stands still, so only the turn of the loop separates the two.
  dispatchAt(0.0);
  EXPECT_EQ(maker->getRuns(), 1);
  EXPECT_EQ(made->getRuns(), 0);
  dispatchAt(0.0);
  EXPECT_EQ(made->getRuns(), 1);
  // The count stays at 1, so the timer created with only a task fires once.
  dispatchAt(1.0);
  EXPECT_EQ(made->getRuns(), 1);
}

enum class Stop { CANCEL, DELETE };

// CANCEL keeps the Timer object alive. DELETE destroys it through the caller's unique_ptr, which
// is passed by reference and left null.
void stopTimer(std::unique_ptr<Timer>& timer, Stop how) {
  if (how == Stop::CANCEL) {
    timer->cancel();
  } else {
    timer.reset();
  }
}

TEST_F(TimerTest, TaskStopsItsOwnTimer) {
  for (Stop const how : {Stop::CANCEL, Stop::DELETE}) {
    SCOPED_TRACE(how == Stop::CANCEL ? "cancel" : "delete");
    setTime(0.0);
    std::unique_ptr<Timer> timer;
    // The lambda reads `timer` only when it runs, which is after the assignment below, so creating
    // the task before its timer is fine.
    util::Ref<ProbeTask> const task = ProbeTask::make([&](int run) {
      if (run == 2) {
        stopTimer(timer, how);
      }
    });
    timer = Timer::create(task.get(), 0.0, 0.125, true);
    for (double at : {0.0, 0.125, 0.25, 0.375, 5.0}) {
      dispatchAt(at);
    }
    EXPECT_EQ(task->getRuns(), 2);
    // A cancelled timer still holds its task (the test's reference plus the timer's, so 2). A
    // deleted one has released it, leaving only the test's reference.
    EXPECT_EQ(task->getRefCount(), how == Stop::CANCEL ? 2 : 1);
  }
}

// Notes when the object it watches is destroyed.
class DeathWatch : public util::ReferenceListener {
 public:
  // Registers with the watched object at construction. removeReferences is the only place that
  // sets `dead`, so `dead` turns true only through that callback.
  explicit DeathWatch(util::WeakRef* watched) { watched->addReferenceListener(this); }
  void removeReferences(util::WeakRef*) override { dead = true; }
  bool dead = false;
};

TEST_F(TimerTest, TaskHeldOnlyByItsTimerOutlivesDeletingIt) {
  std::unique_ptr<Timer> timer;
  // Starts true, so the test also fails if the run never happens and never overwrites it.
  bool deadInsideRun = true;
  std::unique_ptr<DeathWatch> watch;
  util::Ref<ProbeTask> task = ProbeTask::make([&](int) {
    timer.reset();
    // Still alive: AddressSanitizer would report this read otherwise.
    deadInsideRun = watch->dead;
  });
  watch = std::make_unique<DeathWatch>(task.get());
  timer = Timer::create(task.get());
  // From here the timer holds the only reference to the task. Deleting the timer inside the run
  // must therefore not destroy the task until that run returns.
  task = nullptr;
  dispatchAt(0.0);
  EXPECT_FALSE(deadInsideRun);
  // The task dies after dispatch returns, which shows it was released once its run had finished.
  EXPECT_TRUE(watch->dead);
}

// Both timers are due at 0.125, and first runs before second because it was created earlier. It
// stops second before second's turn comes, and second stays silent at 1.0 as well.
TEST_F(TimerTest, TaskStopsAnotherTimerDueAtTheSameInstant) {
  for (Stop const how : {Stop::CANCEL, Stop::DELETE}) {
    SCOPED_TRACE(how == Stop::CANCEL ? "cancel" : "delete");
    setTime(0.0);
    std::unique_ptr<Timer> second;
    util::Ref<ProbeTask> const secondTask = ProbeTask::make();
    util::Ref<ProbeTask> const firstTask = ProbeTask::make([&](int) { stopTimer(second, how); });
    std::unique_ptr<Timer> const first(Timer::create(firstTask.get(), 0.125));
    second = Timer::create(secondTask.get(), 0.125);
    dispatchAt(0.125);
    dispatchAt(1.0);
    EXPECT_EQ(firstTask->getRuns(), 1);
    EXPECT_EQ(secondTask->getRuns(), 0);
  }
}

// i runs from 0 to 299, so the due times span 0.5 to about 0.792. Every third timer (i = 0, 3,
// ..., 297) is kept, which makes 100 kept and 200 cancelled. Each kept one-shot adds exactly one
// run by 1.0.
TEST_F(TimerTest, CancelledTimersNeverRunAndLeaveTheOthersOnTime) {
  util::Ref<ProbeTask> const cancelledTask = ProbeTask::make();
  util::Ref<ProbeTask> const keptTask = ProbeTask::make();
  std::vector<std::unique_ptr<Timer>> timers;
  // Enough cancelled entries to make the queue drop them before they come due.
  for (int i = 0; i < 300; ++i) {
    timers.emplace_back(Timer::create(i % 3 == 0 ? keptTask.get() : cancelledTask.get(), 0.5 + i / 1024.0));
  }
  for (int i = 0; i < 300; ++i) {
    if (i % 3 != 0) {
      timers[i]->cancel();
    }
  }
  dispatchAt(0.25);
  EXPECT_EQ(keptTask->getRuns(), 0);
  dispatchAt(1.0);
  EXPECT_EQ(keptTask->getRuns(), 100);
  EXPECT_EQ(cancelledTask->getRuns(), 0);
}

// A count of 2 means the test's reference plus the timer's. Cancelling keeps the hold, and only
// deleting the timer returns the count to 1.
TEST_F(TimerTest, TimerHoldsItsTaskUntilDeleted) {
  util::Ref<ProbeTask> const task = ProbeTask::make();
  std::unique_ptr<Timer> timer = Timer::create(task.get(), 0.0, 0.125, true);
  EXPECT_EQ(task->getRefCount(), 2);
  dispatchAt(0.0);
  timer->cancel();
  EXPECT_EQ(task->getRefCount(), 2);
  timer.reset();
  EXPECT_EQ(task->getRefCount(), 1);
}

TEST_F(TimerTest, CreateWithoutATaskIsRefused) {
  test::LogCapture log;
  // Exactly one WARNING-level line is logged for the refusal.
  EXPECT_EQ(Timer::create(nullptr), nullptr);
  EXPECT_EQ(log.count("WARNING"), 1);
  EXPECT_EQ(log.count("Timer::create: no task."), 1);
}

TEST_F(TimerTest, CreateOffTheUserInterfaceThreadIsRefused) {
  test::LogCapture log;
  util::Ref<ProbeTask> const task = ProbeTask::make();
  bool refused = false;
  // join() completes before `refused` is read, so the plain bool written on the other thread is
  // visible without atomics.
  std::thread([&] { refused = Timer::create(task.get(), 0.0, 0.125, true) == nullptr; }).join();
  EXPECT_TRUE(refused);
  EXPECT_EQ(log.count("Timer::create: not on the user-interface thread."), 1);
  // The refused create leaves no reference behind, and no timer reaches the loop, as the dispatch
  // at 1.0 shows.
  EXPECT_EQ(task->getRefCount(), 1);
  dispatchAt(1.0);
  EXPECT_EQ(task->getRuns(), 0);
}

}  // namespace
