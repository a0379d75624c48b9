#pragma once
// Loudness over a sliding window (0.4 s momentary, 3 s short-term; ITU-R BS.1770 / EBU R 128): a ring of
// per-frame weighted powers and their running sum, so every reading covers exactly the last window of
// frames. Until a whole window has been fed, the missing part counts as silence.
//
// One thread at a time: readers on another thread than the feeding one go through the owner.

#include <vector>

#include "dsp/ChunkPacker.h"
#include "dsp/InterleavedKWeightingFilter.h"

namespace dsp {

template <typename T, typename U = T>
class WindowLoudnessMeter {
 public:
  // The window is (seconds * sampleRate) frames, truncated, and at least 1.
  WindowLoudnessMeter(double sampleRate, double seconds);

  // Feeds `frames` interleaved frames of `channels` channels; channels past the fifth are ignored.
  // Real-time safe.
  void process(const T* in, unsigned channels, unsigned frames);

  // Empties the window and clears the filters. Real-time safe.
  void reset();

  // LUFS over the last window. Not while process() runs.
  double getLoudness() const;

  // Not while process() runs.
  void setWeightingEnabled(bool enabled) { weightingEnabled_ = enabled; }
  bool isWeightingEnabled() const { return weightingEnabled_; }

  unsigned getWindowLength() const { return windowLength_; }

 private:
  // Weights one packed chunk and moves the window over it.
  void processChunk(T* chunk, unsigned used, unsigned count);

  InterleavedKWeightingFilter<T, U> filter_;
  bool weightingEnabled_ = true;
  unsigned windowLength_;
  std::vector<double> powers_;
  unsigned position_ = 0;
  double sum_ = 0.0;
  ChunkPacker<T> packer_;
  std::vector<double> framePowers_;
};

extern template class WindowLoudnessMeter<double, double>;

}  // namespace dsp
