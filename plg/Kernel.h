#pragma once
// The processing object of one audio channel.

namespace plg {

template <typename T>
class Kernel {
 public:
  virtual ~Kernel() = default;

  // Audio thread. Sample k of the channel is in[k * stride]; its result goes to
  // out[k * stride]. `in` and `out` may be the same buffer. `flag` is a status the
  // framework passes through; kernels may clear it.
  virtual void process(const T* in, T* out, unsigned frames, unsigned stride, bool* flag) = 0;
  // Clears the kernel's signal history.
  virtual void reset() = 0;
};

}  // namespace plg
