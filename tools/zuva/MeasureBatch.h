#pragma once
// Measures a batch of sources on worker threads and hands the measurements back in the batch's
// order, each as soon as those before it are back, so that a report in that order is printed while
// the rest are still being measured.
//
// Memory: a worker measures one source at a time, and starts one only while fewer than
// BATCH_LEAD_PER_WORKER per worker are measured or being measured ahead of the next to hand back;
// one long source early in the batch thus holds up the workers after a while rather than letting
// the measurements behind it pile up.

#include <cstddef>
#include <functional>

#include "tools/zuva/Measurement.h"
#include "tools/zuva/Progress.h"

namespace zuva {

constexpr std::size_t BATCH_LEAD_PER_WORKER = 4;

// Measures the source at `index`. Runs on a worker thread, on several at once, one index at a
// time each; it must not throw.
using MeasureOne = std::function<Measurement(std::size_t index)>;
// Takes the measurement of the next index. Runs on the calling thread, in index order.
using RecordOne = std::function<void(const Measurement& measurement)>;

// Measures sources 0 to count - 1 on min(jobs, count) workers (at least one) and records them in
// order, keeping `progress` up to date and erased while each is recorded. Blocks until the last is
// recorded, and returns with the progress line erased. When no thread can be started, the calling
// thread measures them itself.
void measure_batch(std::size_t count, unsigned jobs, const MeasureOne& measure, const RecordOne& record,
                   Progress& progress);

}  // namespace zuva
