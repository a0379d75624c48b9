#include "util/PropertyList.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "util/Log.h"

namespace util {

namespace {

std::string formatReal(real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

// atoi, without its undefined behaviour on numbers beyond the int range.
int parseInt(const std::string& text) {
  long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

const std::string* PropertyList::find(const char* name, unsigned index) const {
  auto it = properties_.find(name);
  if (it == properties_.end() || index >= it->second.size()) {
    return nullptr;
  }
  return &it->second[index];
}

bool PropertyList::getBool(const char* name, bool defaultValue, unsigned index) const {
  const std::string* text = find(name, index);
  if (!text) {
    return defaultValue;
  }
  if (strcasecmp(text->c_str(), "true") == 0) {
    return true;
  }
  if (strcasecmp(text->c_str(), "false") == 0) {
    return false;
  }
  return parseInt(*text) != 0;
}

int PropertyList::getInt(const char* name, int defaultValue, unsigned index) const {
  const std::string* text = find(name, index);
  return text ? parseInt(*text) : defaultValue;
}

real PropertyList::getReal(const char* name, real defaultValue, unsigned index) const {
  const std::string* text = find(name, index);
  return text ? static_cast<real>(std::strtod(text->c_str(), nullptr)) : defaultValue;
}

const char* PropertyList::getString(const char* name, const char* defaultValue, unsigned index) const {
  const std::string* text = find(name, index);
  return text ? text->c_str() : defaultValue;
}

void PropertyList::store(const char* name, unsigned index, std::string text) {
  std::vector<std::string>& values = properties_[name];
  if (index < values.size()) {
    values[index] = std::move(text);
  } else if (index == values.size()) {
    values.push_back(std::move(text));
  } else if (Log::getReportingLevel() >= LOG_LEVEL_WARNING) {
    Log(LOG_LEVEL_WARNING).getOutputStream() << "PropertyList: index " << index << " of \"" << name
                                             << "\" is beyond its " << values.size() << " values.";
  }
}

void PropertyList::setProperty(const char* name, real value, unsigned index) {
  store(name, index, formatReal(value));
}

void PropertyList::setBooleanProperty(const char* name, bool value, unsigned index) {
  store(name, index, value ? "true" : "false");
}

void PropertyList::setIntProperty(const char* name, int value, unsigned index) {
  store(name, index, std::to_string(value));
}

void PropertyList::setStringProperty(const char* name, const char* value, unsigned index) {
  store(name, index, value ? value : "");
}

void PropertyList::setProperty(const char* name, const real* values, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    setProperty(name, values[i], i);
  }
}

void PropertyList::setBooleanVectorProperty(const char* name, const bool* values, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    setBooleanProperty(name, values[i], i);
  }
}

void PropertyList::setIntVectorProperty(const char* name, const int* values, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    setIntProperty(name, values[i], i);
  }
}

void PropertyList::setStringVectorProperty(const char* name, const char* const* values, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    setStringProperty(name, values[i], i);
  }
}

}  // namespace util
