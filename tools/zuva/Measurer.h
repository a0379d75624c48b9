#pragma once
// Measures a source with the meter plug-in itself: the file is fed in host-sized blocks through
// tamso::Plugin, and every figure is read back through tamso::Controller, as the editor reads it:
// the maxima and the loudness range are the plug-in's own. The history is sized to hold the whole
// source.
//
// Threads: measure() may run on several threads at once, each with its own source; every call
// builds its own meter, and the settings are only read.

#include <string>
#include <vector>

#include "tools/zuva/AudioSource.h"
#include "tools/zuva/Measurement.h"

namespace zuva {

struct MeasureSettings {
  int preset = -1;           // a preset of the plug-in, or -1 for the parameters' defaults
  bool gate = true;          // "Int. Gate"
  unsigned blockFrames = 0;  // frames per block; 0, and anything longer, means 10 ms
};

class Measurer {
 public:
  static constexpr double MIN_SAMPLE_RATE = 8000.0;
  static constexpr double MAX_SAMPLE_RATE = 384000.0;
  static constexpr unsigned MAX_CHANNELS = 2;

  explicit Measurer(const MeasureSettings& settings) : settings_(settings) {}

  // The whole source, or the reason it cannot be measured in `error`.
  Measurement measure(AudioSource& source) const;

  // The plug-in's preset names, in order.
  static std::vector<std::string> getPresetNames();

 private:
  MeasureSettings settings_;
};

}  // namespace zuva
