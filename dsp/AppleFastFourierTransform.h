#pragma once
// FFT through Accelerate's vDSP where the platform has it (DSP_HAVE_ACCELERATE, macOS only); sizes outside
// vDSP's range, other sample types and platforms without Accelerate use the portable base.

#include "dsp/BasicFastFourierTransform.h"

#if DSP_HAVE_ACCELERATE
struct OpaqueFFTSetupD;
#endif

namespace dsp {

template <typename T>
class AppleFastFourierTransform : public BasicFastFourierTransform<T> {
 public:
  explicit AppleFastFourierTransform(unsigned maxSize);
#if DSP_HAVE_ACCELERATE
  ~AppleFastFourierTransform() override;
  AppleFastFourierTransform(const AppleFastFourierTransform&) = delete;
  AppleFastFourierTransform& operator=(const AppleFastFourierTransform&) = delete;

  bool transform(T* re, T* im, unsigned n) override;
  bool transformReal(T* re, T* im, unsigned n) override;

 private:
  OpaqueFFTSetupD* setup_ = nullptr;
#endif
};

extern template class AppleFastFourierTransform<double>;

}  // namespace dsp
