#pragma once
// A plug-in that records what the VST 3 adapter does to it, for testing the adapter itself.
// Parameters: "Gain" (-10..10, default 0), "Bypass" (boolean), "Mode" (0..3, default 1).
// Presets: "Loud" and "Quiet". Properties: 1024, a double (8 bytes), read and written;
// 1025, one byte, read and written; 1026, 16 bytes, read only.

#include <cstdint>
#include <string>
#include <vector>

#include "plg/Plugin.h"

namespace test {

class RecordingPlugin : public plg::Plugin<double> {
 public:
  static constexpr std::uint32_t PROPERTY_DOUBLE = 1024;
  static constexpr std::uint32_t PROPERTY_BYTE = 1025;
  static constexpr std::uint32_t PROPERTY_BLOCK = 1026;
  static constexpr unsigned kMaxChunks = 64;

  static const plg::PluginInfo& getPluginInfo();

  RecordingPlugin();
  ~RecordingPlugin() override;

  void getParameterInfo(unsigned index, plg::ParameterInfo& info) override;
  const char* getPresetName(unsigned preset) override;
  double getPresetParameterValue(unsigned preset, unsigned index) override;
  void getPropertyValue(unsigned id, void* data) override;
  void getPropertyInfo(unsigned id, plg::PropertyInfo& info) override;
  void onParameterChanged(unsigned index, plg::ControllerDelegate* delegate) override;
  void setChunk(const void* data, unsigned size) override;
  unsigned getChunk(void** data) override;
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override;
  void prepareBlock(plg::ParameterList& values, const plg::TransportInfo& transport) override;
  std::unique_ptr<plg::Kernel<double>> createKernel(double sampleRate) override;
  const char* getBundleIdentifier() override { return "test.recording"; }
  const char* getResourcesPath() override { return "Recording.vst3/Contents/Resources"; }
  void process(double* in, double* out, unsigned frames, unsigned channels, bool* flag) override;

  // The adapter that owns the most recently made instance.
  static RecordingPlugin* latest;

  std::vector<unsigned> changedParameters;
  std::string chunkToSave;
  std::string chunkLoaded;
  int chunkLoads = 0;
  plg::TransportInfo transport;
  std::vector<double> valuesSeen = std::vector<double>(3);
  // Written in prepareBlock when the index is set: how the plug-in changes a parameter itself.
  int parameterToChange = -1;
  double changedValue = 0.0;
  unsigned chunkFrames[kMaxChunks] = {};
  unsigned chunkCount = 0;
  unsigned lastChannels = 0;
  double doubleProperty = 0.0;
  std::uint8_t byteProperty = 0;
};

}  // namespace test
