#pragma once
// The meter's processing object for one channel: measures the channel's true peak while the meter
// records and is not paused, and passes the audio through unchanged.
//
// Threads: process(), setFlags(), clear() and applyRequests() run on the audio thread. The peaks
// are published as whole atomic values after every process() and may be read from any thread;
// requestMaxPeakReset() may be called from any thread and is carried out by the audio thread at
// its next applyRequests(), while readers already see the cleared maximum.

#include <atomic>

#include "dsp/TruePeakMeter.h"
#include "plg/Kernel.h"

namespace tamso {

template <typename T>
class Kernel : public plg::Kernel<T> {
 public:
  explicit Kernel(double sampleRate);

  // Feeds the channel to the true-peak meter unless the flags say otherwise, then copies it to the
  // output positions (nothing to do when processing in place).
  void process(const T* in, T* out, unsigned frames, unsigned stride, bool* flag) override;
  // The true-peak meter is cleared only by the meter's measurement reset (clear()).
  void reset() override {}

  // Copies of the plug-in's flags, refreshed before every block.
  void setFlags(bool recording, bool paused) {
    recording_ = recording;
    paused_ = paused;
  }
  // The measurement reset: interpolator memory, peak and maximum.
  void clear();
  // Carries out a pending maximum reset.
  void applyRequests();

  void requestMaxPeakReset() { maxPeakResetRequested_.store(true, std::memory_order_release); }
  // Linear. The falling peak as of the last block.
  double getPeak() const { return peak_.load(std::memory_order_relaxed); }
  // Linear. The largest peak since the last clear or maximum reset; 0 while a reset is pending.
  double getMaxPeak() const;

  double getSampleRate() const { return sampleRate_; }

 private:
  static_assert(std::atomic<double>::is_always_lock_free);

  void publish();

  dsp::TruePeakMeter<T> meter_;
  double sampleRate_;
  bool recording_ = true;
  bool paused_ = false;
  std::atomic<double> peak_{0.0};
  std::atomic<double> maxPeak_{0.0};
  std::atomic<bool> maxPeakResetRequested_{false};
};

extern template class Kernel<double>;

}  // namespace tamso
