#pragma once
// Upsampling FIR evaluated over the input samples only. Filtering a zero-stuffed signal multiplies most taps
// by zeros; here output factor*i + j is computed as sum over k of taps[factor*k + j] * x[i - k], which is
// the same convolution without those products, and taps that are exactly zero (every one of the plain
// sinc's phase 0 except the centre) are skipped too. Streaming: the last inputs are kept between calls.

#include <vector>

namespace dsp {

template <typename T, typename U = T>
class PolyphaseInterpolator {
 public:
  // factor below 1 is taken as 1; maxFrames (at least 1) is the longest input process() accepts.
  PolyphaseInterpolator(const U* taps, unsigned tapCount, unsigned factor, unsigned maxFrames);

  // Writes frames * factor values to out: the filter's output for the input zero-stuffed by the factor.
  // Sample i of the input is element i * stride of `in` (a stride of 0 means 1); frames are cut to
  // maxFrames. Real-time safe.
  void process(const T* in, unsigned frames, unsigned stride, T* out);

  // Forgets the past inputs. Real-time safe.
  void reset();

  unsigned getFactor() const { return factor_; }
  unsigned getMaxFrames() const { return maxFrames_; }

 private:
  struct Phase {
    unsigned firstDelay;  // delay, in input samples, of the first non-zero tap
    std::vector<U> taps;  // the non-zero span of taps[factor*k + j]
  };

  void runPhase(const Phase& phase, unsigned index, unsigned frames, T* out) const;

  unsigned factor_;
  unsigned maxFrames_;
  unsigned historyLength_;  // the longest delay of any tap
  std::vector<Phase> phases_;
  std::vector<T> history_;  // historyLength_ past inputs, then the current block
};

extern template class PolyphaseInterpolator<double, double>;

}  // namespace dsp
