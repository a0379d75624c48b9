/*
 * Test plug-in that records what the adapter does to it: parameter changes, chunk loads, each
 * block's transport and parameter values, the frame count of each process call and the channel
 * count. It serves three parameters, two presets, three channel layouts and three extra properties
 * from the fixed tables below. The constructor points the static latest at the new instance, so a
 * test can reach the one an adapter built. prepareBlock resets the per-block chunk record and,
 * when a test set parameterToChange, writes changedValue into that block's values.
 */
#include "tests/plg/vst3/RecordingPlugin.h"

#include <cstdlib>
#include <cstring>

#include "tests/plg/RecordingKernel.h"

namespace test {

namespace {

// One parameter's description, copied field by field by getParameterInfo.
struct Row {
  const char* name;
  plg::PARAMETER_TYPE type;
  double defaultValue;
  double minValue;
  double maxValue;
};

// Indexed by parameter index with no bounds check, so the index must stay below the three entries
// that parameterCount announces.
constexpr Row kRows[] = {
    {"Gain", plg::PARAMETER_TYPE_GENERIC, 0, -10, 10},
    {"Bypass", plg::PARAMETER_TYPE_BOOLEAN, 0, 0, 1},
    {"Mode", plg::PARAMETER_TYPE_INDEXED, 1, 0, 3},
};

// Indexed [preset][parameter]: preset 0, "Loud", gives Gain 6, Bypass 0, Mode 3; preset 1,
// "Quiet", gives Gain -6, Bypass 1, Mode 0.
constexpr double kPresets[2][3] = {{6, 0, 3}, {-6, 1, 0}};
constexpr const char* kPresetNames[2] = {"Loud", "Quiet"};
// getPluginInfo announces three layouts and six channels at most, the count the 5.1 layout needs.
constexpr plg::CHANNEL_LAYOUT kLayouts[] = {plg::CHANNEL_LAYOUT_MONO, plg::CHANNEL_LAYOUT_STEREO,
                                            plg::CHANNEL_LAYOUT_5_1_A};

}  // namespace

RecordingPlugin* RecordingPlugin::latest = nullptr;

const plg::PluginInfo& RecordingPlugin::getPluginInfo() {
  // Built once on first use; every call returns the same object, and its layout pointer refers to
  // a table that lives as long as the program.
  static const plg::PluginInfo info = [] {
    plg::PluginInfo result;
    result.setName("Recording");
    result.version.set(2, 7, 11);
    result.channelLayouts = kLayouts;
    result.channelLayoutCount = 3;
    result.maxChannelCount = 6;
    result.parameterCount = 3;
    result.presetCount = 2;
    return result;
  }();
  return info;
}

RecordingPlugin::RecordingPlugin() : plg::Plugin<double>(getPluginInfo()) {
  latest = this;
}

// Clears latest only if no newer instance has taken it, so destroying an older plug-in leaves the
// newest reachable.
RecordingPlugin::~RecordingPlugin() {
  if (latest == this) {
    latest = nullptr;
  }
}

void RecordingPlugin::getParameterInfo(unsigned index, plg::ParameterInfo& info) {
  const Row& row = kRows[index];
  info.setName(row.name);
  info.type = row.type;
  info.defaultValue = row.defaultValue;
  info.minValue = row.minValue;
  info.maxValue = row.maxValue;
}

const char* RecordingPlugin::getPresetName(unsigned preset) {
  return kPresetNames[preset];
}

double RecordingPlugin::getPresetParameterValue(unsigned preset, unsigned index) {
  return kPresets[preset][index];
}

// The three own properties report their fixed sizes of 8, 1 and 16 bytes; every other id goes to
// the base class.
void RecordingPlugin::getPropertyInfo(unsigned id, plg::PropertyInfo& info) {
  switch (id) {
    case PROPERTY_DOUBLE:
      info.nBytes = 8;
      break;
    case PROPERTY_BYTE:
      info.nBytes = 1;
      break;
    case PROPERTY_BLOCK:
      info.nBytes = 16;
      break;
    default:
      plg::Plugin<double>::getPropertyInfo(id, info);
  }
}

void RecordingPlugin::getPropertyValue(unsigned id, void* data) {
  switch (id) {
    case PROPERTY_DOUBLE:
      std::memcpy(data, &doubleProperty, 8);
      break;
    case PROPERTY_BYTE:
      std::memcpy(data, &byteProperty, 1);
      break;
    case PROPERTY_BLOCK:
      // The block only reads: it fills all 16 bytes with one constant, and setPropertyValue has no
      // case for it, so a write goes to the base class.
      std::memset(data, 0xAB, 16);
      break;
    default:
      plg::Plugin<double>::getPropertyValue(id, data);
  }
}

// The own properties copy their fixed size; nBytes is passed on only to the base class.
bool RecordingPlugin::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  switch (id) {
    case PROPERTY_DOUBLE:
      std::memcpy(&doubleProperty, data, 8);
      return true;
    case PROPERTY_BYTE:
      std::memcpy(&byteProperty, data, 1);
      return true;
    default:
      return plg::Plugin<double>::setPropertyValue(id, data, nBytes);
  }
}

void RecordingPlugin::onParameterChanged(unsigned index, plg::ControllerDelegate*) {
  changedParameters.push_back(index);
}

// With size 0, data is never read, so a null pointer gives an empty chunk; chunkLoads counts every
// call, empty ones included.
void RecordingPlugin::setChunk(const void* data, unsigned size) {
  chunkLoaded.assign(size > 0 ? static_cast<const char*>(data) : "", size);
  ++chunkLoads;
}

// With nothing to save, this returns 0 and sets data to null; otherwise the copy comes from
// malloc, so whoever receives it must release it with free.
unsigned RecordingPlugin::getChunk(void** data) {
  *data = nullptr;
  if (chunkToSave.empty()) {
    return 0;
  }
  *data = std::malloc(chunkToSave.size());
  std::memcpy(*data, chunkToSave.data(), chunkToSave.size());
  return static_cast<unsigned>(chunkToSave.size());
}

// valuesSeen takes at most as many values as both it and the list hold. It is filled before
// parameterToChange is applied, so it shows the values the block arrived with. A negative
// parameterToChange changes nothing.
void RecordingPlugin::prepareBlock(plg::ParameterList& values, const plg::TransportInfo& blockTransport) {
  transport = blockTransport;
  for (unsigned i = 0; i < values.getParameterCount() && i < valuesSeen.size(); ++i) {
    valuesSeen[i] = values.getParameterValueAsDouble(i);
  }
  if (parameterToChange >= 0) {
    values.setParameterValue(static_cast<unsigned>(parameterToChange), changedValue);
  }
  chunkCount = 0;
}

std::unique_ptr<plg::Kernel<double>> RecordingPlugin::createKernel(double sampleRate) {
  return std::make_unique<RecordingKernel>(sampleRate);
}

// Only the first kMaxChunks calls since the last prepareBlock have their frame count kept; later
// calls are still processed.
void RecordingPlugin::process(double* in, double* out, unsigned frames, unsigned channels, bool* flag) {
  if (chunkCount < kMaxChunks) {
    chunkFrames[chunkCount++] = frames;
  }
  lastChannels = channels;
  plg::Plugin<double>::process(in, out, frames, channels, flag);
}

}  // namespace test
