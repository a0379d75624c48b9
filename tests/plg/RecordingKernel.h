#pragma once
// A channel kernel for plug-in tests: multiplies its channel by a gain (1 passes it through),
// so each channel's result tells which kernel ran, and counts the resets it receives. It
// allocates and locks nothing while processing.

#include "plg/Kernel.h"

namespace test {

class RecordingKernel : public plg::Kernel<double> {
 public:
  // `resets`, when given, is counted up by every reset() and must outlive the kernel.
  explicit RecordingKernel(double sampleRate, double gain = 1.0, bool clearsFlag = false,
                           int* resets = nullptr);

  void process(const double* in, double* out, unsigned frames, unsigned stride, bool* flag) override;
  void reset() override;

  const double sampleRate;

 private:
  double gain_;
  bool clearsFlag_;
  int* resets_;
};

}  // namespace test
