#pragma once
// The meter's loudness history: one point per 0.1 s of recorded time (or per 0.2 s, 0.4 s ... once
// compacted), kept for the editor to page through, in runs that a measurement reset starts afresh
// under a new identity.
//
// A run measured until the user resets it may outgrow the history: it is then compacted to every
// second point, under a new identity, so that readers read it again from point 0, and goes on at
// twice the spacing; the memory stays what it was, and the history still covers the whole run.
//
// Threads: one writer (the audio thread) and any number of readers, lock-free. The writer fills a
// point before the count that exposes it grows, and drops the count to 0 before it announces a new
// run or a compacted one, so a reader copies only complete points. A reader whose copy overlapped
// the start of a new run, or a compaction, sees the identity change and copies again. Every stored
// value is an atomic read and written whole, which on x86-64 costs what a plain load or store does.

#include <atomic>
#include <cstdint>
#include <memory>

#include "meter/LoudnessHistory.h"

namespace tamso {

struct HistoryPoint {
  double momentaryLoudness = 0.0;   // LUFS
  double shortTermLoudness = 0.0;   // LUFS
  double integratedLoudness = 0.0;  // LUFS
  double loudnessRange = 0.0;       // LU, of the run so far
  double variance = 0.0;            // LU
  double truePeak[2] = {0.0, 0.0};  // dBTP of channels 0 and 1
  double time = 0.0;                // seconds of recorded time at the end of the point's 0.1 s
};

class History {
 public:
  // Allocates every point up front.
  explicit History(unsigned capacity);
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Any thread. Points written in the current run.
  unsigned getCount() const { return count_.load(std::memory_order_acquire); }
  bool isFull() const { return getCount() >= capacity_; }
  // Any thread. The current run's identity; 1 for the first run.
  std::int32_t getId() const { return id_.load(std::memory_order_acquire); }

  // Writer only. Dropped when the history is full. Wait-free.
  void append(const HistoryPoint& point);
  // Writer only. Empties the history and names the run that follows. Wait-free.
  void restart(std::int32_t id);
  // Writer only. Keeps every second point (the 2nd, 4th, ...), so that the points that stay are
  // evenly spaced and the last one stays, under the identity `id`. Wait-free.
  void compact(std::int32_t id);

  // Any thread. Fills `page` with the points that follow the caller's (see LoudnessHistory):
  // from page.nPoints on when page.historyId is the current run, else from point 0; at most
  // MAX_HISTORY_POINTS. Channels 2 to 5 of the true peaks are left as they were.
  void read(LoudnessHistory& page) const;

 private:
  enum Field { MOMENTARY, SHORT_TERM, INTEGRATED, RANGE, VARIANCE, PEAK_0, PEAK_1, TIME, FIELD__count };
  struct Slot {
    std::atomic<double> values[FIELD__count];
  };
  static_assert(std::atomic<double>::is_always_lock_free);
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

  unsigned capacity_;
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::uint32_t> count_{0};
  std::atomic<std::int32_t> id_{1};
};

}  // namespace tamso
