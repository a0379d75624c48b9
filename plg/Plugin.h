#pragma once
// The host-independent plug-in: per-channel kernels over one interleaved buffer, parameters
// addressed by index with plain values, presets as a fixed table, and properties (opaque
// byte blocks by identifier) through which an editor talks to the processor.
//
// Threads: process() and prepareBlock() run on the audio thread and must neither allocate,
// lock nor log. setChannelCount(), setChannelLayout() and setSampleRate() are called only
// while processing is off. Property, preset and chunk operations come from other threads
// while the audio thread runs; the plug-in shares state with them lock-free. Nothing here
// takes a lock.

#include <cstdint>
#include <memory>
#include <vector>

#include "plg/ChannelLayout.h"
#include "plg/Kernel.h"
#include "plg/ParameterInfo.h"
#include "plg/ParameterList.h"
#include "plg/PluginInfo.h"
#include "plg/PropertyInfo.h"
#include "plg/TransportInfo.h"

namespace plg {

class ControllerDelegate;

// Property identifiers below 1024 belong to the framework; plug-ins number theirs from 1024.
enum FrameworkProperty : std::uint32_t {
  PROPERTY_DATA_DIRECTORY = 1,  // NUL-terminated path of the resources folder, ending in "/"
  PROPERTY_VERSION = 6,         // the description's Version, 44 bytes
};

template <typename T>
class Plugin {
 public:
  explicit Plugin(const PluginInfo& info) : info_(info) {}
  virtual ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  virtual unsigned getControllerTaskInterval();
  virtual unsigned getLatency();
  virtual void getParameterInfo(unsigned index, ParameterInfo& info);
  virtual const char* getPresetName(unsigned preset);
  virtual double getPresetParameterValue(unsigned preset, unsigned index);
  // `data` holds at least the size getPropertyInfo declares.
  virtual void getPropertyValue(unsigned id, void* data);
  // Leaves `info` untouched for unknown identifiers; callers start from 0.
  virtual void getPropertyInfo(unsigned id, PropertyInfo& info);
  virtual bool wantsControllerTask();
  virtual void initParameters(ParameterList& values);
  virtual void onParameterChanged(unsigned index, ControllerDelegate* delegate);
  virtual void runControllerTask(ControllerDelegate* delegate);
  virtual void reset();
  // Also with size 0, for a state that holds no chunk.
  virtual void setChunk(const void* data, unsigned size);
  // Sets *data to a block from malloc (the caller frees it) and returns its size.
  virtual unsigned getChunk(void** data);
  // Recreates the kernels when the count changes; the layout is then unknown until set.
  virtual void setChannelCount(unsigned count);
  virtual void setChannelLayout(CHANNEL_LAYOUT layout);
  // `nBytes` is the size getPropertyInfo declares.
  virtual bool setPropertyValue(unsigned id, const void* data, unsigned nBytes);
  // Recreates the kernels for a new rate.
  virtual void setSampleRate(double rate);
  virtual void prepareBlock(ParameterList& values, const TransportInfo& transport);
  virtual std::unique_ptr<Kernel<T>> createKernel(double sampleRate) = 0;
  // Identifies the loaded module that holds the plug-in's resources.
  virtual const char* getBundleIdentifier() = 0;
  // The resources folder relative to the bundle's parent folder, naming the bundle itself.
  virtual const char* getResourcesPath() = 0;
  // Interleaved: channel c of frame k at k * channels + c; `in` may equal `out`.
  virtual void process(T* in, T* out, unsigned frames, unsigned channels, bool* flag);

  SPEAKER_TYPE getSpeakerType(unsigned channel) const { return get_speaker_type(channelLayout_, channel); }
  unsigned getChannelCount() const { return static_cast<unsigned>(kernels_.size()); }
  CHANNEL_LAYOUT getChannelLayout() const { return channelLayout_; }
  double getSampleRate() const { return sampleRate_; }

 protected:
  Kernel<T>* getKernel(unsigned channel) const { return kernels_[channel].get(); }

 private:
  const PluginInfo& info_;
  std::vector<std::unique_ptr<Kernel<T>>> kernels_;
  CHANNEL_LAYOUT channelLayout_ = CHANNEL_LAYOUT_UNKNOWN;
  double sampleRate_ = 48000.0;
};

extern template class Plugin<double>;

}  // namespace plg
