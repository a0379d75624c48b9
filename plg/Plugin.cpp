#include "plg/Plugin.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "plg/DataDirectory.h"
#include "util/Log.h"

namespace plg {

namespace {

void warn(const char* what, unsigned id) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << what << id << ".";
  }
}

}  // namespace

template <typename T>
Plugin<T>::~Plugin() = default;

template <typename T>
unsigned Plugin<T>::getControllerTaskInterval() {
  return 0;
}

template <typename T>
unsigned Plugin<T>::getLatency() {
  return 0;
}

template <typename T>
void Plugin<T>::getParameterInfo(unsigned index, ParameterInfo&) {
  warn("Unrecognized parameter: ", index);
}

template <typename T>
const char* Plugin<T>::getPresetName(unsigned) {
  return nullptr;
}

template <typename T>
double Plugin<T>::getPresetParameterValue(unsigned, unsigned) {
  return 0.0;
}

template <typename T>
void Plugin<T>::getPropertyValue(unsigned id, void* data) {
  switch (id) {
    case PROPERTY_DATA_DIRECTORY: {
      const std::string directory = find_data_directory(getBundleIdentifier(), getResourcesPath());
      if (!directory.empty()) {
        std::memcpy(data, directory.c_str(), directory.size() + 1);
      }
      break;
    }
    case PROPERTY_VERSION:
      std::memcpy(data, &info_.version, sizeof(Version));
      break;
    default:
      warn("Unrecognized or write-only property: ", id);
  }
}

template <typename T>
void Plugin<T>::getPropertyInfo(unsigned id, PropertyInfo& info) {
  switch (id) {
    case PROPERTY_DATA_DIRECTORY: {
      const std::string directory = find_data_directory(getBundleIdentifier(), getResourcesPath());
      info.nBytes = directory.empty() ? 0 : static_cast<std::uint32_t>(directory.size() + 1);
      break;
    }
    case PROPERTY_VERSION:
      info.nBytes = sizeof(Version);
      break;
    default:
      warn("Unrecognized property: ", id);
  }
}

template <typename T>
bool Plugin<T>::wantsControllerTask() {
  return false;
}

template <typename T>
void Plugin<T>::initParameters(ParameterList&) {}

template <typename T>
void Plugin<T>::onParameterChanged(unsigned, ControllerDelegate*) {}

template <typename T>
void Plugin<T>::runControllerTask(ControllerDelegate*) {}

template <typename T>
void Plugin<T>::reset() {
  for (auto& kernel : kernels_) {
    kernel->reset();
  }
}

template <typename T>
void Plugin<T>::setChunk(const void*, unsigned) {}

template <typename T>
unsigned Plugin<T>::getChunk(void** data) {
  *data = nullptr;
  return 0;
}

template <typename T>
void Plugin<T>::setChannelCount(unsigned count) {
  if (count == kernels_.size()) {
    return;
  }
  kernels_.clear();
  channelLayout_ = CHANNEL_LAYOUT_UNKNOWN;
  kernels_.reserve(count);
  for (unsigned c = 0; c < count; ++c) {
    kernels_.push_back(createKernel(sampleRate_));
  }
}

template <typename T>
void Plugin<T>::setChannelLayout(CHANNEL_LAYOUT layout) {
  channelLayout_ = layout;
}

template <typename T>
bool Plugin<T>::setPropertyValue(unsigned id, const void*, unsigned) {
  warn("Unrecognized or read-only property: ", id);
  return false;
}

template <typename T>
void Plugin<T>::setSampleRate(double rate) {
  if (rate == sampleRate_) {
    return;
  }
  for (auto& kernel : kernels_) {
    kernel = createKernel(rate);
  }
  sampleRate_ = rate;
}

template <typename T>
void Plugin<T>::prepareBlock(ParameterList&, const TransportInfo&) {}

template <typename T>
void Plugin<T>::process(T* in, T* out, unsigned frames, unsigned channels, bool* flag) {
  if (kernels_.empty()) {
    *flag = true;
    return;
  }
  bool all = true;
  const unsigned count = channels < kernels_.size() ? channels : static_cast<unsigned>(kernels_.size());
  for (unsigned c = 0; c < count; ++c) {
    bool kernelFlag = *flag;
    kernels_[c]->process(in + c, out + c, frames, channels, &kernelFlag);
    all = all && kernelFlag;
  }
  *flag = all;
}

template class Plugin<double>;

}  // namespace plg
