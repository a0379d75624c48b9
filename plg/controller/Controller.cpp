#include "plg/controller/Controller.h"

#include <cstdint>

#include "plg/Plugin.h"
#include "plg/controller/ControllerDelegate.h"

namespace plg {

Controller::Controller(ControllerDelegate* delegate) : delegate_(delegate) {
  dataDirectory_[0] = '\0';
  if (!delegate_) {
    return;
  }
  unsigned nBytes = DATA_DIRECTORY_SIZE;
  if (!delegate_->getPropertyValue(PROPERTY_DATA_DIRECTORY, dataDirectory_, &nBytes)) {
    dataDirectory_[0] = '\0';
  }
  // A plug-in's path is NUL-terminated within its declared size; this guards one that is not.
  dataDirectory_[DATA_DIRECTORY_SIZE - 1] = '\0';
}

// Here, where ControllerDelegate is complete, so that the holder can release it.
Controller::~Controller() = default;

Version Controller::getVersion() const {
  Version version;
  readProperty(PROPERTY_VERSION, version);
  return version;
}

bool Controller::getParameterValue(unsigned index, double& value) const {
  return delegate_ && delegate_->getParameterValue(index, &value);
}

bool Controller::getParameterValueAsBoolean(unsigned index, bool defaultValue) const {
  double value = 0.0;
  return getParameterValue(index, value) ? value != 0.0 : defaultValue;
}

double Controller::getParameterValueAsDouble(unsigned index, double defaultValue) const {
  double value = 0.0;
  return getParameterValue(index, value) ? value : defaultValue;
}

int Controller::getParameterValueAsInt(unsigned index, int defaultValue) const {
  double value = 0.0;
  return getParameterValue(index, value) ? static_cast<int>(value + 0.5) : defaultValue;
}

bool Controller::getPropertyValue(unsigned id, void* data, unsigned* nBytes) const {
  return delegate_ && delegate_->getPropertyValue(id, data, nBytes);
}

template <typename V>
bool Controller::readProperty(unsigned id, V& value) const {
  V read{};
  unsigned nBytes = sizeof(V);
  // A smaller property would fill only part of the value.
  if (!getPropertyValue(id, &read, &nBytes) || nBytes != sizeof(V)) {
    return false;
  }
  value = read;
  return true;
}

bool Controller::getPropertyValueAsBoolean(unsigned id, bool defaultValue) const {
  std::uint8_t value = 0;
  return readProperty(id, value) ? value != 0 : defaultValue;
}

double Controller::getPropertyValueAsDouble(unsigned id, double defaultValue) const {
  double value = 0.0;
  return readProperty(id, value) ? value : defaultValue;
}

int Controller::getPropertyValueAsInt(unsigned id, int defaultValue) const {
  std::int32_t value = 0;
  return readProperty(id, value) ? value : defaultValue;
}

void Controller::setParameterValue(unsigned index, bool value) {
  setParameterValue(index, value ? 1.0 : 0.0);
}

void Controller::setParameterValue(unsigned index, double value) {
  if (delegate_) {
    delegate_->setParameterValue(index, value);
  }
}

void Controller::setParameterValue(unsigned index, int value) {
  setParameterValue(index, static_cast<double>(value));
}

void Controller::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  if (delegate_) {
    delegate_->setPropertyValue(id, data, nBytes);
  }
}

void Controller::setPropertyValue(unsigned id, bool value) {
  const std::uint8_t byte = value ? 1 : 0;
  setPropertyValue(id, &byte, sizeof byte);
}

void Controller::setPropertyValue(unsigned id, double value) {
  setPropertyValue(id, &value, sizeof value);
}

void Controller::setPropertyValue(unsigned id, int value) {
  const std::int32_t word = value;
  setPropertyValue(id, &word, sizeof word);
}

}  // namespace plg
