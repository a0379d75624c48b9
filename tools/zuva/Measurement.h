#pragma once
// What zuva reports of one source.

#include <string>
#include <vector>

#include "meter/History.h"

namespace zuva {

struct Measurement {
  std::string name;
  // Non-empty when the source could not be measured; the figures below are then meaningless.
  std::string error;
  double sampleRate = 0.0;
  unsigned channels = 0;
  double duration = 0.0;  // seconds
  double integratedLoudness = 0.0;
  double maxMomentaryLoudness = 0.0;
  double maxShortTermLoudness = 0.0;
  double loudnessRange = 0.0;
  std::vector<double> maxTruePeak;  // dBTP per channel
  double targetLevel = 0.0;
  double truePeakClipLevel = 0.0;
  bool gate = true;
  std::vector<tamso::HistoryPoint> history;
};

}  // namespace zuva
