#pragma once
// Units and channel weights shared by the loudness and peak meters (ITU-R BS.1770).

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

namespace dsp {

// Channel positions L, R, C, Ls, Rs; channels beyond these are not measured.
inline constexpr unsigned kMaxLoudnessChannels = 5;
inline constexpr double kChannelWeights[kMaxLoudnessChannels] = {1.0, 1.0, 1.0, 1.41, 1.41};

// Mean squares below DBL_MIN, and 0/0, read as DBL_MIN, so silence gives a finite floor (about -3077.22)
// rather than minus infinity.
inline double loudnessFromMeanSquare(double meanSquare) {
  return -0.691 + 10.0 * std::log10(meanSquare > DBL_MIN ? meanSquare : DBL_MIN);
}

// Linear amplitude to decibels with the same floor (about -6153.1 for silence).
inline double decibelsFromAmplitude(double amplitude) {
  return 20.0 * std::log10(amplitude > DBL_MIN ? amplitude : DBL_MIN);
}

// A length in frames, truncated, and at least one frame so that windows, blocks and hops always move on.
inline unsigned truncateFrames(double frames) {
  return frames >= 1.0 ? static_cast<unsigned>(std::min(frames, 4294967295.0)) : 1u;
}

}  // namespace dsp
