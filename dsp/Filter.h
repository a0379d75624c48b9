#pragma once
// Root of the filter tree: every filter knows the sample rate it was designed for.

namespace dsp {

// Longest run of frames a filter or meter works on at once; every buffer is sized for it at construction.
inline constexpr unsigned kMaxChunkFrames = 4096;

template <typename T>
class Filter {
 public:
  virtual ~Filter() = default;

  // 0 when the filter was not designed for a particular rate.
  double getSampleRate() const { return sampleRate_; }

 protected:
  double sampleRate_ = 0.0;
};

}  // namespace dsp
