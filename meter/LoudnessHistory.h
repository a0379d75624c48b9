#pragma once
// One page of the meter's loudness history: up to 512 consecutive points, fetched by the editor
// through the property PROPERTY_LOUDNESS_HISTORY. The record is both the request and the reply:
// the caller says which run it holds points of (historyId) and how many (nPoints); the plug-in
// answers with the points that follow, or with the start of its current run when the identity
// differs. Its byte layout is the property's block: 49160 bytes, little-endian, no padding.
//
// A plain value; one thread at a time.

#include <cstddef>
#include <cstdint>

namespace tamso {

// A new page is identity 0, no points and every value 0.
struct LoudnessHistory {
  static constexpr unsigned MAX_HISTORY_POINTS = 512;
  // True-peak slots per point; the meter fills the first two.
  static constexpr unsigned TRUE_PEAK_CHANNELS = 6;

  // Indexes are the caller's to keep below MAX_HISTORY_POINTS and TRUE_PEAK_CHANNELS (scripts
  // get an error for any other).
  double getTime(unsigned i) const { return time[i]; }
  double getMomentaryLoudness(unsigned i) const { return momentaryLoudness[i]; }
  double getShortTermLoudness(unsigned i) const { return shortTermLoudness[i]; }
  double getIntegratedLoudness(unsigned i) const { return integratedLoudness[i]; }
  double getLoudnessRange(unsigned i) const { return loudnessRange[i]; }
  double getVariance(unsigned i) const { return variance[i]; }
  double getTruePeakLevel(unsigned i, unsigned channel) const {
    return truePeakLevels[i * TRUE_PEAK_CHANNELS + channel];
  }

  std::int32_t getHistoryId() const { return historyId; }
  void setHistoryId(std::int32_t id) { historyId = id; }
  std::uint32_t getPointCount() const { return nPoints; }
  void setPointCount(std::uint32_t count) { nPoints = count; }

  double time[MAX_HISTORY_POINTS] = {};  // seconds of recorded time
  double momentaryLoudness[MAX_HISTORY_POINTS] = {};
  double shortTermLoudness[MAX_HISTORY_POINTS] = {};
  double integratedLoudness[MAX_HISTORY_POINTS] = {};
  double loudnessRange[MAX_HISTORY_POINTS] = {};
  double variance[MAX_HISTORY_POINTS] = {};
  // Point i, channel c at i * TRUE_PEAK_CHANNELS + c; dBTP.
  double truePeakLevels[MAX_HISTORY_POINTS * TRUE_PEAK_CHANNELS] = {};
  std::int32_t historyId = 0;
  // Request: points of run historyId the caller holds. Reply: points in this page.
  std::uint32_t nPoints = 0;
};

static_assert(sizeof(LoudnessHistory) == 49160, "the property block's size");
static_assert(offsetof(LoudnessHistory, momentaryLoudness) == 4096);
static_assert(offsetof(LoudnessHistory, truePeakLevels) == 24576);
static_assert(offsetof(LoudnessHistory, historyId) == 49152);
static_assert(offsetof(LoudnessHistory, nPoints) == 49156);

}  // namespace tamso
