#pragma once
// Streaming FIR convolution by overlap-add: each block is convolved in full by the subclass, and the part
// that spills past the block (the tail) is carried into the next one.

#include <vector>

namespace dsp {

template <typename T, typename U = T>
class Convolver {
 public:
  // A block size of 0 is taken as 1.
  Convolver(const U* taps, unsigned tapCount, unsigned blockSize);
  virtual ~Convolver() = default;

  // Forgets the tail, as if the stream started again. Real-time safe.
  virtual void reset();

  // Full linear convolution of n <= block size samples (sample i at element i * stride of `in`; a stride of
  // 0 means 1) with the kernel, written to out[0 .. n + K - 2], contiguous. Ignores earlier blocks. Larger n
  // are cut to the block size.
  virtual void process(const T* in, T* out, unsigned n, unsigned stride) = 0;

  // Streams n samples from `in` to the same elements of `out` (which may be `in`), in blocks, carrying the
  // tail from call to call. With `wrap`, the tail is folded back onto the start of this call's output and
  // cleared, making the call a circular convolution. Real-time safe.
  void convolve(const T* in, T* out, unsigned n, unsigned stride, bool wrap);

  unsigned getTapCount() const { return static_cast<unsigned>(kernel_.size()); }

 protected:
  std::vector<U> kernel_;
  unsigned blockSize_;

 private:
  std::vector<T> work_;
  std::vector<T> tail_;
};

extern template class Convolver<double, double>;

}  // namespace dsp
