#pragma once
// The K-weighting of KWeightingFilter applied to every channel of an interleaved buffer in one pass, two
// channels to a vector register. Numerator and recursion are the operations of KWeightingFilter in the same
// order, blocks of its convolver included, so every output is the very value it gives for that channel
// when called with the same frame counts.
//
// As with IirFilter, a channel whose recursion ends a call holding a NaN or an infinity keeps that call's
// output and starts the next one clean.

#include <vector>

namespace dsp {

template <typename T, typename U = T>
class InterleavedKWeightingFilter {
 public:
  InterleavedKWeightingFilter(double sampleRate, unsigned channels);

  // Weights `frames` frames of `channels` interleaved values, at most the channel count, from `in` into the
  // same elements of `out`, which may be `in`. Channels past `channels` keep their state. Real-time safe.
  void process(const T* in, T* out, unsigned channels, unsigned frames);

  // Clears every channel's carried products and past outputs. Real-time safe.
  void reset();
  // The same for one channel. Real-time safe.
  void resetChannel(unsigned channel);

  unsigned getChannelCount() const { return channels_; }
  double getSampleRate() const { return sampleRate_; }

 private:
  static constexpr unsigned kTaps = 5;  // a fourth-order numerator and denominator, as the weighting has

  double sampleRate_;
  unsigned channels_;
  U b_[kTaps];
  U a_[kTaps];  // a_[0] is 1
  // Per channel, at element k * channels_ + c: the numerator's products carried past the last block into
  // position k of the next, and the outputs k + 1 frames ago.
  std::vector<T> carried_;
  std::vector<T> outputs_;
};

extern template class InterleavedKWeightingFilter<double, double>;

}  // namespace dsp
