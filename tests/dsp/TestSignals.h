#pragma once
// Test signals generated in code, interleaved, with fixed seeds so every run and every meter sees the same
// samples.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace test {

// The same sine on every channel; phase in radians.
inline std::vector<double> sine(double rate, double frequency, double amplitude, std::size_t frames,
                                unsigned channels, double phase = 0.0) {
  std::vector<double> out(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    // Reduced per sample so that long signals keep their phase accuracy.
    const double cycles = std::fmod(static_cast<double>(i) * frequency / rate, 1.0);
    const double value = amplitude * std::sin(2.0 * std::numbers::pi * cycles + phase);
    for (unsigned c = 0; c < channels; ++c) out[i * channels + c] = value;
  }
  return out;
}

// Raises the first `frames` frames from silence along a raised cosine. An abrupt start is a step, whose
// band-limited reconstruction rings up to 9 % above it; a true-peak meter rightly reports that ringing.
inline std::vector<double> fadeIn(std::vector<double> signal, unsigned channels, std::size_t frames) {
  for (std::size_t i = 0; i < frames && i * channels < signal.size(); ++i) {
    const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / frames);
    for (unsigned c = 0; c < channels; ++c) signal[i * channels + c] *= gain;
  }
  return signal;
}

// Uniform white noise in [-1, 1) from a 64-bit linear congruential generator (Knuth's MMIX constants).
class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint64_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) * 0x1.0p-52 - 1.0;
  }

 private:
  std::uint64_t state_;
};

inline std::vector<double> whiteNoise(std::size_t frames, unsigned channels, double amplitude,
                                      std::uint64_t seed = 1) {
  WhiteNoise noise(seed);
  std::vector<double> out(frames * channels);
  for (auto& value : out) value = amplitude * noise.next();
  return out;
}

// Pink noise (Paul Kellett's economy filter over white noise), independent per channel, scaled so that
// its peak stays near `amplitude`.
inline std::vector<double> pinkNoise(std::size_t frames, unsigned channels, double amplitude,
                                     std::uint64_t seed = 1) {
  std::vector<double> out(frames * channels);
  for (unsigned c = 0; c < channels; ++c) {
    WhiteNoise noise(seed + 7919 * c);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double white = noise.next();
      b0 = 0.99765 * b0 + white * 0.0990460;
      b1 = 0.96300 * b1 + white * 0.2965164;
      b2 = 0.57000 * b2 + white * 1.0526913;
      out[i * channels + c] = amplitude * 0.25 * (b0 + b1 + b2 + white * 0.1848);
    }
  }
  return out;
}

// Multiplies successive segments of `segmentFrames` frames by gains[0], gains[1], ... in turn.
inline std::vector<double> alternate(std::vector<double> signal, unsigned channels, std::size_t segmentFrames,
                                     const std::vector<double>& gains) {
  for (std::size_t i = 0; i < signal.size() / channels; ++i) {
    const double gain = gains[(i / segmentFrames) % gains.size()];
    for (unsigned c = 0; c < channels; ++c) signal[i * channels + c] *= gain;
  }
  return signal;
}

}  // namespace test
