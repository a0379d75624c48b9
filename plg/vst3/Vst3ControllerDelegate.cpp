#include "plg/vst3/Vst3ControllerDelegate.h"

#include "plg/vst3/Vst3Effect.h"

namespace plg {

using Steinberg::kResultOk;
using Steinberg::Vst::Parameter;
using Steinberg::Vst::ParamID;

bool Vst3ControllerDelegate::getParameterValue(unsigned index, double* value) {
  Parameter* parameter = effect_ && value ? effect_->getPluginParameter(index) : nullptr;
  if (!parameter) {
    return false;
  }
  *value = parameter->toPlain(parameter->getNormalized());
  return true;
}

bool Vst3ControllerDelegate::getPropertyValue(unsigned id, void* data, unsigned* nBytes) {
  return effect_ && effect_->getPropertyValue(id, data, nBytes);
}

void Vst3ControllerDelegate::setParameterValue(unsigned index, double value) {
  Parameter* parameter = effect_ ? effect_->getPluginParameter(index) : nullptr;
  const ParamID id = Vst3Effect::kFirstParameterId + index;
  if (!parameter || effect_->setParamNormalized(id, parameter->toNormalized(value)) != kResultOk) {
    return;
  }
  // The stored value, which the parameter has kept within 0..1.
  const double normalized = parameter->getNormalized();
  effect_->beginEdit(id);
  effect_->performEdit(id, normalized);
  effect_->endEdit(id);
}

bool Vst3ControllerDelegate::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  return effect_ && effect_->setPropertyValue(id, data, nBytes);
}

}  // namespace plg
