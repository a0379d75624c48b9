#include "plg/ParameterList.h"

namespace plg {

bool ParameterList::getParameterValueAsBoolean(unsigned index) const {
  return getParameterValueAsInt(index) != 0;
}

int ParameterList::getParameterValueAsInt(unsigned index) const {
  return static_cast<int>(getParameterValueAsDouble(index) + 0.5);
}

void ParameterList::setParameterValue(unsigned index, bool value) {
  setParameterValue(index, value ? 1.0 : 0.0);
}

void ParameterList::setParameterValue(unsigned index, int value) {
  setParameterValue(index, static_cast<double>(value));
}

void ParameterList::assign(const ParameterList& other) {
  const unsigned count = getParameterCount();
  for (unsigned i = 0; i < count; ++i) {
    const double value = other.getParameterValueAsDouble(i);
    if (!(getParameterValueAsDouble(i) == value)) {
      setParameterValue(i, value);
    }
  }
}

}  // namespace plg
