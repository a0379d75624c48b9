#include "dsp/RlbWeightingFilter.h"

namespace dsp {

template <typename T, typename U>
RlbWeightingFilter<T, U>::RlbWeightingFilter(double sampleRate) {
  this->sampleRate_ = sampleRate;
  ZeroPoleGain zpk;
  zpk.zeros = {{1.0, 0.0}, {1.0, 0.0}};
  zpk.poles = {{0.99502372741699, 0.000179564500166284}, {0.99502372741699, -0.000179564500166284}};
  zpk.gain = 1.0;
  zpk.toAnalog(48000.0);
  zpk.toDigital(sampleRate);
  this->setZerosPolesGain(zpk);
}

template class RlbWeightingFilter<double, double>;

}  // namespace dsp
