#include "dsp/IntegratedLuMeter.h"

#include <cmath>

#include "dsp/Loudness.h"

namespace dsp {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kOverlap = 0.75;

// Per channel, the sum of squares of `frames` frames, in four partial sums so that the additions need not
// wait for one another. The channel count is fixed at compile time, so that the channels of a frame are
// summed side by side.
template <unsigned Channels, typename T>
void sumSquaresOf(const T* x, unsigned frames, double* result) {
  double sums[4][Channels] = {};
  unsigned f = 0;
  for (; f + 4 <= frames; f += 4) {
    for (unsigned lane = 0; lane < 4; ++lane) {
      const T* frame = x + std::size_t(f + lane) * Channels;
      for (unsigned c = 0; c < Channels; ++c) sums[lane][c] += static_cast<double>(frame[c]) * frame[c];
    }
  }
  for (; f < frames; ++f) {
    const T* frame = x + std::size_t(f) * Channels;
    for (unsigned c = 0; c < Channels; ++c) sums[0][c] += static_cast<double>(frame[c]) * frame[c];
  }
  for (unsigned c = 0; c < Channels; ++c) result[c] = (sums[0][c] + sums[1][c]) + (sums[2][c] + sums[3][c]);
}

template <typename T>
void sumSquares(const T* x, unsigned channels, unsigned frames, double* result) {
  switch (channels) {
    case 0:
      break;
    case 1:
      sumSquaresOf<1>(x, frames, result);
      break;
    case 2:
      sumSquaresOf<2>(x, frames, result);
      break;
    case 3:
      sumSquaresOf<3>(x, frames, result);
      break;
    case 4:
      sumSquaresOf<4>(x, frames, result);
      break;
    default:
      sumSquaresOf<kMaxLoudnessChannels>(x, frames, result);
      break;
  }
}

}  // namespace

template <typename T, typename U>
IntegratedLuMeter<T, U>::IntegratedLuMeter(double sampleRate)
    : AbstractKWeightingProcessor<T, U>(kMaxLoudnessChannels, sampleRate, kBlockSeconds, kOverlap) {
  const double width = (kHistogramHigh - kHistogramLow) / kBinCount;
  for (unsigned i = 0; i < kBinCount; ++i) {
    binCentres_[i] = kHistogramLow + (i + 0.5) * width;
    binEnergies_[i] = std::pow(10.0, (binCentres_[i] + 0.691) / 10.0);
  }
  quarterStale_.fill(true);
}

template <typename T, typename U>
void IntegratedLuMeter<T, U>::reset() {
  AbstractKWeightingProcessor<T, U>::reset();
  // The next frames overwrite part of a quarter whose sums are kept.
  quarterStale_.fill(true);
  histogram_.fill(0);
  blockCount_ = 0;
}

template <typename T, typename U>
void IntegratedLuMeter<T, U>::processBlock(const T* ring, unsigned channels, unsigned frames) {
  double power = 0.0;
  if (frames == kHopsPerBlock * this->getHop()) {
    power = quarterPower(ring, channels, frames);
  } else {
    double sums[kMaxLoudnessChannels];
    sumSquares(ring, channels, frames, sums);
    for (unsigned c = 0; c < channels; ++c) power += kChannelWeights[c] * sums[c];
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
double IntegratedLuMeter<T, U>::quarterPower(const T* ring, unsigned channels, unsigned frames) {
  const unsigned hop = frames / kHopsPerBlock;
  if (channels != quarterChannels_) {
    quarterStale_.fill(true);
    quarterChannels_ = channels;
  }
  const unsigned end = this->getWritePosition() == 0 ? frames : this->getWritePosition();
  quarterStale_[end / hop - 1] = true;
  for (unsigned q = 0; q < kHopsPerBlock; ++q) {
    if (!quarterStale_[q]) continue;
    sumSquares(ring + std::size_t(q) * hop * channels, channels, hop, quarterSums_[q].data());
    quarterStale_[q] = false;
  }
  double power = 0.0;
  for (unsigned c = 0; c < channels; ++c) {
    double sum = 0.0;
    for (unsigned q = 0; q < kHopsPerBlock; ++q) sum += quarterSums_[q][c];
    power += kChannelWeights[c] * sum;
  }
  return power;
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
