#include "dsp/HeadWeightingFilter.h"

namespace dsp {

template <typename T, typename U>
HeadWeightingFilter<T, U>::HeadWeightingFilter(double sampleRate) {
  this->sampleRate_ = sampleRate;
  ZeroPoleGain zpk;
  zpk.zeros = {{0.876702690532479, 0.109730679382362}, {0.876702690532479, -0.109730679382362}};
  zpk.poles = {{0.845329646591205, 0.133785510462974}, {0.845329646591205, -0.133785510462974}};
  zpk.gain = 1.53512485958697;
  zpk.toAnalog(48000.0);
  zpk.toDigital(sampleRate);
  this->setZerosPolesGain(zpk);
}

template class HeadWeightingFilter<double, double>;

}  // namespace dsp
