#include "dsp/IntegratedLuMeter.h"

#include <cmath>

#include "dsp/Loudness.h"

namespace dsp {

namespace {
constexpr double kBlockSeconds = 0.4;
constexpr double kOverlap = 0.75;
}  // namespace

template <typename T, typename U>
IntegratedLuMeter<T, U>::IntegratedLuMeter(double sampleRate)
    : AbstractKWeightingProcessor<T, U>(kMaxLoudnessChannels, sampleRate, kBlockSeconds, kOverlap) {
  const double width = (kHistogramHigh - kHistogramLow) / kBinCount;
  for (unsigned i = 0; i < kBinCount; ++i) {
    binCentres_[i] = kHistogramLow + (i + 0.5) * width;
    binEnergies_[i] = std::pow(10.0, (binCentres_[i] + 0.691) / 10.0);
  }
}

template <typename T, typename U>
void IntegratedLuMeter<T, U>::reset() {
  AbstractKWeightingProcessor<T, U>::reset();
  histogram_.fill(0);
  blockCount_ = 0;
}

template <typename T, typename U>
void IntegratedLuMeter<T, U>::processBlock(const T* ring, unsigned channels, unsigned frames) {
  double power = 0.0;
  for (unsigned c = 0; c < channels; ++c) {
    // Four partial sums, so that the additions need not wait for one another.
    double sums[4] = {};
    const T* x = ring + c;
    unsigned f = 0;
    for (; f + 4 <= frames; f += 4) {
      for (unsigned lane = 0; lane < 4; ++lane) {
        const double value = x[std::size_t(f + lane) * channels];
        sums[lane] += value * value;
      }
    }
    for (; f < frames; ++f) {
      sums[0] += static_cast<double>(x[std::size_t(f) * channels]) * x[std::size_t(f) * channels];
    }
    power += kChannelWeights[c] * ((sums[0] + sums[1]) + (sums[2] + sums[3]));
  }

  const double loudness = loudnessFromMeanSquare(power / frames);
  if (!(loudness >= kHistogramLow)) return;
  // Compared before the conversion, so that any loud block, infinite ones included, lands in the top bin.
  const double position = (loudness - kHistogramLow) / ((kHistogramHigh - kHistogramLow) / kBinCount);
  const unsigned bin = position < kBinCount - 1 ? static_cast<unsigned>(position) : kBinCount - 1;
  ++histogram_[bin];
  ++blockCount_;
}

template <typename T, typename U>
double IntegratedLuMeter<T, U>::gatedLoudness(double threshold) const {
  double count = 0.0;
  double energy = 0.0;
  for (unsigned i = 0; i < kBinCount; ++i) {
    if (binCentres_[i] >= threshold && histogram_[i] != 0) {
      count += histogram_[i];
      energy += histogram_[i] * binEnergies_[i];
    }
  }
  return loudnessFromMeanSquare(energy / count);
}

template <typename T, typename U>
double IntegratedLuMeter<T, U>::getIntegratedLoudness() const {
  const double ungated = gatedLoudness(kAbsoluteGate);
  return gatedLoudness(ungated + (gateEnabled_ ? kRelativeGate : 0.0));
}

template class IntegratedLuMeter<double, double>;

}  // namespace dsp
