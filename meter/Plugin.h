#pragma once
// The loudness meter as a plug-in: its description, its 22 parameters and 7 presets, and
// pass-through kernels. Measurement and the readings it publishes as properties build on
// this class; the saved state is the parameter values alone (no chunk).
//
// Threads: as plg::Plugin. The tables answered here are constant.

#include "meter/Parameters.h"
#include "plg/Plugin.h"

namespace tamso {

class Plugin : public plg::Plugin<double> {
 public:
  static constexpr unsigned PRESET_COUNT = 7;

  Plugin();

  // The description, built on first use.
  static const plg::PluginInfo& getPluginInfo();

  // Indexes past the table describe parameter 0.
  void getParameterInfo(unsigned index, plg::ParameterInfo& info) override;
  // Null past the preset table.
  const char* getPresetName(unsigned preset) override;
  // 0.0 past either table.
  double getPresetParameterValue(unsigned preset, unsigned index) override;
  plg::Kernel<double>* createKernel(double sampleRate) override;
};

}  // namespace tamso
