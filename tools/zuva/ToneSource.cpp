#include "tools/zuva/ToneSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuva {

ToneSource::ToneSource(std::string name, double sampleRate, unsigned channels, double frequency, double level,
                       double seconds)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frequency_(frequency),
      amplitude_(std::pow(10.0, level / 20.0)),
      frames_(static_cast<std::uint64_t>(seconds * sampleRate)) {}

ToneSource ToneSource::makeDefault() {
  return ToneSource("1 kHz tone, -23 dBFS, 20 s", 48000.0, 2, 1000.0, -23.0, 20.0);
}

bool ToneSource::read(double* buffer, unsigned frames, unsigned& read, std::string&) {
  read = static_cast<unsigned>(std::min<std::uint64_t>(frames, frames_ - position_));
  for (unsigned f = 0; f < read; ++f, ++position_) {
    // The phase is reduced to one cycle first, so that it stays exact however long the tone.
    const double cycles = std::fmod(static_cast<double>(position_) * frequency_ / sampleRate_, 1.0);
    const double value = amplitude_ * std::sin(2.0 * std::numbers::pi * cycles);
    std::fill(buffer + std::size_t(f) * channels_, buffer + std::size_t(f + 1) * channels_, value);
  }
  return true;
}

}  // namespace zuva
