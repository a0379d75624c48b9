#include "plg/controller/DirectControllerDelegate.h"

#include <algorithm>
#include <cmath>

#include "plg/ParameterInfo.h"
#include "plg/PropertyAccess.h"

namespace plg {

namespace {
constexpr const char* kLogOwner = "DirectControllerDelegate";
}

bool DirectControllerDelegate::getParameterValue(unsigned index, double* value) {
  if (!value || index >= values_.getParameterCount()) {
    return false;
  }
  *value = values_.getParameterValueAsDouble(index);
  return true;
}

bool DirectControllerDelegate::getPropertyValue(unsigned id, void* data, unsigned* nBytes) {
  return get_property_value(plugin_, id, data, nBytes, kLogOwner);
}

void DirectControllerDelegate::setParameterValue(unsigned index, double value) {
  if (index >= values_.getParameterCount() || std::isnan(value)) {
    return;
  }
  ParameterInfo info;
  plugin_.getParameterInfo(index, info);
  values_.setParameterValue(index, std::min(std::max(value, info.minValue), info.maxValue));
  plugin_.onParameterChanged(index, this);
}

bool DirectControllerDelegate::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  return set_property_value(plugin_, id, data, nBytes, kLogOwner);
}

}  // namespace plg
