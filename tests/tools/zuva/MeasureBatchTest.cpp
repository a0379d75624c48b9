// The batch behind "zuva measure --jobs": every source measured once, handed back in order however
// the workers finish, and the workers held back behind a slow source.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/zuva/MeasureBatch.h"

namespace test {
namespace {

zuva::Measurement named(std::size_t index) {
  zuva::Measurement measurement;
  measurement.name = std::to_string(index);
  return measurement;
}

// Progress that draws nowhere: these tests are about the order.
struct Silent {
  std::ostringstream out;
  zuva::Progress progress{out, out, 0, false};
};

struct BatchCase {
  std::size_t count;
  unsigned jobs;
};

class EveryIndex : public testing::TestWithParam<BatchCase> {};

TEST_P(EveryIndex, IsMeasuredOnceAndRecordedInOrder) {
  const BatchCase& c = GetParam();
  std::vector<std::atomic<int>> measured(c.count);
  std::vector<std::string> recorded;
  Silent silent;
  zuva::measure_batch(
      c.count, c.jobs,
      [&](std::size_t index) {
        ++measured[index];
        return named(index);
      },
      [&](const zuva::Measurement& measurement) { recorded.push_back(measurement.name); }, silent.progress);
  ASSERT_EQ(recorded.size(), c.count);
  for (std::size_t i = 0; i < c.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(measured[i], 1);
    EXPECT_EQ(recorded[i], std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, EveryIndex,
                         testing::Values(BatchCase{0, 4}, BatchCase{1, 4}, BatchCase{3, 1}, BatchCase{10, 3},
                                         BatchCase{40, 2}, BatchCase{5, 1000}),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                           return std::to_string(info.param.count) + "Sources" +
                                  std::to_string(info.param.jobs) + "Jobs";
                         });

// Counts finished measurements and lets a measurement wait for a number of them.
class Finishes {
 public:
  void add(std::size_t index) {
    const std::lock_guard<std::mutex> hold(lock_);
    order_.push_back(index);
    changed_.notify_all();
  }
  void waitFor(std::size_t count) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return order_.size() >= count; });
  }
  void waitForIndex(std::size_t index) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return std::find(order_.begin(), order_.end(), index) != order_.end(); });
  }
  std::vector<std::size_t> order() {
    const std::lock_guard<std::mutex> hold(lock_);
    return order_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::size_t> order_;
};

TEST(MeasureBatch, HandsBackInOrderWhenLaterSourcesFinishFirst) {
  // Four workers take 0 to 3 at once; each waits for the one after it, so they finish 3, 2, 1, 0.
  constexpr unsigned kJobs = 4;
  Finishes finishes;
  std::vector<std::string> recorded;
  Silent silent;
  zuva::measure_batch(
      8, kJobs,
      [&](std::size_t index) {
        if (index + 1 < kJobs) {
          finishes.waitForIndex(index + 1);
        }
        finishes.add(index);
        return named(index);
      },
      [&](const zuva::Measurement& measurement) { recorded.push_back(measurement.name); }, silent.progress);
  std::vector<std::size_t> firstFour = finishes.order();
  ASSERT_EQ(firstFour.size(), 8u);
  firstFour.erase(
      std::remove_if(firstFour.begin(), firstFour.end(), [](std::size_t i) { return i >= kJobs; }),
      firstFour.end());
  EXPECT_EQ(firstFour, (std::vector<std::size_t>{3, 2, 1, 0}));
  EXPECT_EQ(recorded, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST(MeasureBatch, WorkersWaitRatherThanRunFarAheadOfASlowSource) {
  // Source 0 finishes only once every source the lead allows beside it has; none further may start
  // before 0 is recorded.
  constexpr unsigned kJobs = 2;
  constexpr std::size_t kLead = kJobs * zuva::BATCH_LEAD_PER_WORKER;
  Finishes finishes;
  std::atomic<std::size_t> recordedCount{0};
  std::atomic<std::size_t> furthestStartedEarly{0};
  Silent silent;
  zuva::measure_batch(
      40, kJobs,
      [&](std::size_t index) {
        if (index == 0) {
          finishes.waitFor(kLead - 1);
        } else if (recordedCount == 0) {
          furthestStartedEarly = std::max<std::size_t>(furthestStartedEarly, index);
        }
        finishes.add(index);
        return named(index);
      },
      [&](const zuva::Measurement&) { ++recordedCount; }, silent.progress);
  EXPECT_EQ(recordedCount, 40u);
  // The batch counts 0 as recorded just before handing it over, so kLead itself may start then.
  EXPECT_LE(furthestStartedEarly, kLead);
  EXPECT_GE(furthestStartedEarly, kLead - 1);
}

}  // namespace
}  // namespace test
