#pragma once
// Upsampling FIR evaluated over the input samples only. Filtering a zero-stuffed signal multiplies most taps
// by zeros; here output factor*i + j is computed as sum over k of taps[factor*k + j] * x[i - k], which is
// the same convolution without those products, and taps that are exactly zero (every one of the plain
// sinc's phase 0 except the centre) are skipped too. Symmetric taps are summed in mirrored pairs (see
// Mirror), which halves the multiplications again. Streaming: the last inputs are kept between calls.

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

 private:
  struct Phase {
    unsigned firstDelay;  // delay, in input samples, of the first non-zero tap
    std::vector<U> taps;  // the non-zero span of taps[factor*k + j]
  };

  // Where the taps are symmetric (taps[n] == taps[tapCount - 1 - n]) and tapCount is factor * length + 1,
  // phase factor - j is phase j backwards, and with an even factor the middle phase is its own mirror.
  // Phases 1 and up are then summed in mirrored pairs of taps, half the multiplications; for factors 2 to
  // 4, whose phases 1 and up make at most one pair and one phase of its own, and whole phases of an even
  // length. The values agree with the plain route's to rounding.
  struct Mirror {
    unsigned length = 0;  // taps of each of phases 1 and up; 0 where the route does not apply
    unsigned pair = 0;    // phase j of the pair (j, factor - j), or 0
    unsigned own = 0;     // the phase that is its own mirror, or 0
    // For k below length / 2: p + q and p - q with p, q = taps k and length - 1 - k of phase `pair`,
    // then tap k of phase `own`.
    std::vector<U> coefficients;
  };

  void findMirror(const U* taps, unsigned tapCount);
  // Writes the phase's outputs for the current block to target[0 .. frames - 1].
  void runPhase(const Phase& phase, unsigned frames, T* target) const;
  // The same for the mirrored phases; a null row for a part the factor does not have.
  void runMirror(unsigned frames, T* pairFirst, T* pairSecond, T* own) const;

  unsigned factor_;
  unsigned maxFrames_;
  unsigned historyLength_;  // the longest delay of any tap
  std::vector<Phase> phases_;
  Mirror mirror_;
  // The last outputs of a call are taken as a whole vector, which reads fewer values past the block than
  // the widest vector has lanes.
  static constexpr unsigned kPadding = 8;

  std::vector<T> history_;  // historyLength_ past inputs, the current block, then kPadding of padding
  std::vector<T> phaseOutputs_;  // one row of maxFrames_ per phase
};

extern template class PolyphaseInterpolator<double, double>;

}  // namespace dsp
