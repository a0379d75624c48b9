#pragma once
// Test signals generated in code (interleaved frames), for the meter and the zuva tool.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace test {

// Peak amplitude of a level in dBFS.
inline double amplitudeOf(double dbfs) {
  return std::pow(10.0, dbfs / 20.0);
}

// A sine of `frequency` Hz and peak `amplitude` on channels [0, channels), appended to `signal`,
// its phase continuing from the signal's length so that segments join without a step.
inline void appendSine(std::vector<double>& signal, unsigned channels, double rate, double frequency,
                       double amplitude, double seconds, double phase = 0.0) {
  const std::size_t first = signal.size() / channels;
  const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
  signal.reserve(signal.size() + frames * channels);
  for (std::size_t i = first; i < first + frames; ++i) {
    // The phase is reduced to one cycle first, so that long signals stay exact.
    const double cycles = std::fmod(static_cast<double>(i) * frequency / rate, 1.0);
    const double value = amplitude * std::sin(2.0 * std::numbers::pi * cycles + phase);
    for (unsigned c = 0; c < channels; ++c) {
      signal.push_back(value);
    }
  }
}

inline void appendSilence(std::vector<double>& signal, unsigned channels, double rate, double seconds) {
  signal.resize(signal.size() + static_cast<std::size_t>(std::llround(seconds * rate)) * channels, 0.0);
}

// Raises the first and lowers the last `seconds` of the signal along a raised cosine. An abrupt start
// or end is a step, whose band-limited reconstruction rings up to 9 % above it; a true-peak meter
// rightly reports that ringing.
inline void fade(std::vector<double>& signal, unsigned channels, double rate, double seconds) {
  const std::size_t frames = signal.size() / channels;
  const auto length = std::min(frames / 2, static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < length; ++i) {
    const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length);
    for (unsigned c = 0; c < channels; ++c) {
      signal[i * channels + c] *= gain;
      signal[(frames - 1 - i) * channels + c] *= gain;
    }
  }
}

// A sine on every channel.
inline std::vector<double> sine(unsigned channels, double rate, double frequency, double amplitude,
                                double seconds) {
  std::vector<double> signal;
  appendSine(signal, channels, rate, frequency, amplitude, seconds);
  return signal;
}

}  // namespace test
