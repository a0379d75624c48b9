#include "tools/zuva/MeasureBatch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zuva {

namespace {

// How often the progress line's clock moves while nothing comes back.
constexpr auto kProgressInterval = std::chrono::seconds(1);

class Batch {
 public:
  Batch(std::size_t count, std::size_t lead, const MeasureOne& measure)
      : count_(count), lead_(lead), measure_(measure) {}

  // A worker's life: measure the next index while there is one and room for it.
  void work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      room_.wait(hold, [this] { return next_ >= count_ || next_ < recorded_ + lead_; });
      if (next_ >= count_) {
        return;
      }
      measureNext(hold);
    }
  }

  // The recorder's life, on the calling thread; without workers it measures each source itself.
  void recordAll(const RecordOne& record, Progress& progress, bool hasWorkers) {
    std::unique_lock<std::mutex> hold(lock_);
    while (recorded_ < count_) {
      const auto first = ready_.begin();
      if (first == ready_.end() || first->first != recorded_) {
        if (!hasWorkers) {
          measureNext(hold);
          continue;
        }
        const std::size_t done = done_;
        hold.unlock();
        progress.show(done);
        hold.lock();
        // Whatever finished while the line was drawn counts as news.
        finished_.wait_for(hold, kProgressInterval, [this, done] { return done_ != done; });
        continue;
      }
      Measurement measurement = std::move(first->second);
      ready_.erase(first);
      ++recorded_;
      room_.notify_all();
      hold.unlock();
      progress.erase();
      record(measurement);
      hold.lock();
      if (recorded_ < count_) {
        const std::size_t done = done_;
        hold.unlock();
        progress.show(done);
        hold.lock();
      }
    }
  }

 private:
  // Called and returns with the lock held; measures without it.
  void measureNext(std::unique_lock<std::mutex>& hold) {
    const std::size_t index = next_++;
    hold.unlock();
    Measurement measurement = measure_(index);
    hold.lock();
    ready_.emplace(index, std::move(measurement));
    ++done_;
    finished_.notify_one();
  }

  const std::size_t count_;
  const std::size_t lead_;
  const MeasureOne& measure_;
  std::mutex lock_;
  std::condition_variable finished_;          // the recorder waits for a measurement
  std::condition_variable room_;              // the workers wait for the recorder to catch up
  std::map<std::size_t, Measurement> ready_;  // measured, not yet recorded
  std::size_t next_ = 0;                      // the next index to measure
  std::size_t recorded_ = 0;
  std::size_t done_ = 0;
};

}  // namespace

void measure_batch(std::size_t count, unsigned jobs, const MeasureOne& measure, const RecordOne& record,
                   Progress& progress) {
  const std::size_t workerCount = std::max<std::size_t>(1, std::min<std::size_t>(jobs, count));
  Batch batch(count, workerCount * BATCH_LEAD_PER_WORKER, measure);
  std::vector<std::thread> workers;
  try {
    while (workers.size() < workerCount) {
      workers.emplace_back([&batch] { batch.work(); });
    }
  } catch (const std::system_error&) {
    // Fewer workers than asked for still measure everything; none leaves it to this thread.
  }
  batch.recordAll(record, progress, !workers.empty());
  for (std::thread& worker : workers) {
    worker.join();
  }
}

}  // namespace zuva
