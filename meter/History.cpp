#include "meter/History.h"

#include <algorithm>

namespace tamso {

namespace {

// A reset lands at most once per audio block, so a second attempt almost always succeeds; past
// these the reader settles for an empty page of the newest run.
constexpr int kReadAttempts = 4;

}  // namespace

History::History(unsigned capacity) : capacity_(capacity), slots_(new Slot[capacity]) {}

void History::append(const HistoryPoint& point) {
  const std::uint32_t count = count_.load(std::memory_order_relaxed);
  if (count >= capacity_) {
    return;
  }
  const double values[FIELD__count] = {
      point.momentaryLoudness, point.shortTermLoudness, point.integratedLoudness, point.loudnessRange,
      point.variance,          point.truePeak[0],       point.truePeak[1],        point.time};
  Slot& slot = slots_[count];
  // Release stores: a reader whose copy meets a value of a newer run also sees that run's identity.
  for (unsigned f = 0; f < FIELD__count; ++f) {
    slot.values[f].store(values[f], std::memory_order_release);
  }
  count_.store(count + 1, std::memory_order_release);
}

void History::restart(std::int32_t id) {
  // The count first: a reader that sees the new identity must not pair it with the old count.
  count_.store(0, std::memory_order_release);
  id_.store(id, std::memory_order_release);
}

void History::compact(std::int32_t id) {
  const std::uint32_t count = count_.load(std::memory_order_relaxed);
  count_.store(0, std::memory_order_release);
  id_.store(id, std::memory_order_release);
  const std::uint32_t kept = count / 2;
  for (std::uint32_t i = 0; i < kept; ++i) {
    for (unsigned f = 0; f < FIELD__count; ++f) {
      slots_[i].values[f].store(slots_[2 * i + 1].values[f].load(std::memory_order_relaxed),
                                std::memory_order_release);
    }
  }
  count_.store(kept, std::memory_order_release);
}

void History::read(LoudnessHistory& page) const {
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    const std::int32_t id = getId();
    const std::uint32_t count = getCount();
    const std::uint32_t start = page.historyId == id ? std::min(page.nPoints, count) : 0;
    const std::uint32_t n = std::min<std::uint32_t>(count - start, LoudnessHistory::MAX_HISTORY_POINTS);
    for (std::uint32_t i = 0; i < n; ++i) {
      const Slot& slot = slots_[start + i];
      const auto value = [&slot](Field field) { return slot.values[field].load(std::memory_order_acquire); };
      page.time[i] = value(TIME);
      page.momentaryLoudness[i] = value(MOMENTARY);
      page.shortTermLoudness[i] = value(SHORT_TERM);
      page.integratedLoudness[i] = value(INTEGRATED);
      page.loudnessRange[i] = value(RANGE);
      page.variance[i] = value(VARIANCE);
      page.truePeakLevels[i * LoudnessHistory::TRUE_PEAK_CHANNELS] = value(PEAK_0);
      page.truePeakLevels[i * LoudnessHistory::TRUE_PEAK_CHANNELS + 1] = value(PEAK_1);
    }
    if (getId() == id) {
      page.nPoints = n;
      page.historyId = id;
      return;
    }
  }
  page.nPoints = 0;
  page.historyId = getId();
}

}  // namespace tamso
