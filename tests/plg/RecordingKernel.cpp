#include "tests/plg/RecordingKernel.h"

namespace test {

RecordingKernel::RecordingKernel(double sampleRate, double gain, bool clearsFlag, int* resets)
    : sampleRate(sampleRate), gain_(gain), clearsFlag_(clearsFlag), resets_(resets) {}

void RecordingKernel::process(const double* in, double* out, unsigned frames, unsigned stride, bool* flag) {
  for (unsigned k = 0; k < frames; ++k) {
    out[k * stride] = in[k * stride] * gain_;
  }
  if (clearsFlag_) {
    *flag = false;
  }
}

void RecordingKernel::reset() {
  if (resets_) {
    ++*resets_;
  }
}

}  // namespace test
