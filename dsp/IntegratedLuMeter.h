#pragma once
// Gated integrated loudness (ITU-R BS.1770, EBU R 128): 0.4 s blocks every 0.1 s, each block's loudness
// counted in a histogram of 1000 bins of 0.07 LU from -70 to 0 LUFS (blocks above 0 LUFS land in the top
// bin, blocks below -70 are dropped). The figure is read from the histogram on demand, with the absolute
// gate at -70 LUFS and the relative gate 10 LU below the first pass, so its cost does not grow with the
// programme's length; its resolution is the bin width.
//
// Where a block is exactly four hops (every usual rate), each hop's frames are summed once, as they arrive,
// and a block adds up its four hops' sums; elsewhere every block sums its whole ring. The two differ in
// rounding only.
//
// One thread at a time: readers on another thread than the feeding one go through the owner.

#include <array>
#include <cstdint>

#include "dsp/AbstractKWeightingProcessor.h"
#include "dsp/Loudness.h"

namespace dsp {

template <typename T, typename U = T>
class IntegratedLuMeter : public AbstractKWeightingProcessor<T, U> {
 public:
  static constexpr unsigned kBinCount = 1000;
  static constexpr double kHistogramLow = -70.0;
  static constexpr double kHistogramHigh = 0.0;
  static constexpr double kAbsoluteGate = -70.0;
  static constexpr double kRelativeGate = -10.0;

  explicit IntegratedLuMeter(double sampleRate);

  // Also empties the histogram. Real-time safe.
  void reset() override;

  // LUFS; the floor (about -3077.22) while no block has been counted. Not while process() runs.
  double getIntegratedLoudness() const;

  // With the gate off, the second pass keeps the bins at or above the first pass's loudness.
  void setGateEnabled(bool enabled) { gateEnabled_ = enabled; }
  bool isGateEnabled() const { return gateEnabled_; }

  // Blocks counted in the histogram.
  unsigned getBlockCount() const { return blockCount_; }

 protected:
  void processBlock(const T* ring, unsigned channels, unsigned frames) override;

 private:
  static constexpr unsigned kHopsPerBlock = 4;

  // The power of a block whose hops each fill a quarter of the ring: the newest quarter, and any whose sums
  // a reset or a change of channel count has made stale, are summed afresh.
  double quarterPower(const T* ring, unsigned channels, unsigned frames);
  double gatedLoudness(double threshold) const;

  // Per quarter of the ring, per channel, the sum of squares of its frames.
  std::array<std::array<double, kMaxLoudnessChannels>, kHopsPerBlock> quarterSums_{};
  std::array<bool, kHopsPerBlock> quarterStale_;
  unsigned quarterChannels_ = 0;

  std::array<std::uint32_t, kBinCount> histogram_{};
  std::array<double, kBinCount> binCentres_;   // LUFS
  std::array<double, kBinCount> binEnergies_;  // mean square of a block at the bin's centre
  unsigned blockCount_ = 0;
  bool gateEnabled_ = true;
};

extern template class IntegratedLuMeter<double, double>;

}  // namespace dsp
