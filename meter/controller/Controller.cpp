/*
 * Turns the meter's parameter and property identifiers into typed getters and setters for the
 * editor, each a single read or write through plg::Controller with nothing cached. Numeric reads
 * go through readParameter or readLevel, which pass a default for the unreadable case and narrow
 * the double with toFloat. Per-channel reads add a bound check in readChannelLevel. Band colours
 * and band levels reach their parameters by arithmetic on the identifiers, so those identifiers
 * must stay in the order the code assumes. The scale setters read values back between writes, so
 * their order of steps matters.
 */
#include "meter/controller/Controller.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "meter/Parameters.h"

namespace tamso {

namespace {

// Saturating: the ends of the float range for anything beyond them, the top for NaN.
float toFloat(double value) {
  // For example, 1e40 and NaN both give FLT_MAX, -1e40 gives -FLT_MAX, and -12.5 passes unchanged;
  // a plain cast of a value outside the float range would be undefined.
  if (std::isnan(value) || value >= FLT_MAX) {
    return FLT_MAX;
  }
  if (value <= -FLT_MAX) {
    return -FLT_MAX;
  }
  return static_cast<float>(value);
}

// Bands 1 and 2 keep their number; 0, negatives and anything above 2 become 0, so band 7 reads and
// writes the same colour as band 0.
int normalizeBand(int band) {
  return band == 1 || band == 2 ? band : 0;
}

// Band 1 uses the second separation parameter; every other band, 0 and 2 included, shares the
// first.
unsigned bandLevelParameter(int band) {
  return band == 1 ? PARAMETER_BAND_SEPARATION_2 : PARAMETER_BAND_SEPARATION_1;
}

// Used when the scale parameters cannot be read, giving a default maximum of -59 + 54 = -5.
constexpr float kDefaultScaleMin = -59.0f;
constexpr float kDefaultScaleSize = 54.0f;

}  // namespace

// NO_READING is the default, so an unreadable property comes back as NO_READING once narrowed.
float Controller::readLevel(unsigned property) const {
  return toFloat(getPropertyValueAsDouble(property, NO_READING));
}

float Controller::readParameter(unsigned index, float defaultValue) const {
  return toFloat(getParameterValueAsDouble(index, defaultValue));
}

ui::Color Controller::getBandColor(int band) const {
  // Each band owns three consecutive parameters (red, green, blue) from PARAMETER_BAND_1_RED, so
  // band 2 starts at that identifier plus 6; an unreadable component reads as 0.
  const unsigned first = PARAMETER_BAND_1_RED + 3 * normalizeBand(band);
  return ui::Color(readParameter(first, 0.0f), readParameter(first + 1, 0.0f), readParameter(first + 2, 0.0f),
                   1.0f);
}

void Controller::setBandColor(int band, const ui::Color& color) {
  const unsigned first = PARAMETER_BAND_1_RED + 3 * normalizeBand(band);
  // Only red, green and blue are written; the colour's alpha is dropped.
  setParameterValue(first, static_cast<double>(color.getRed()));
  setParameterValue(first + 1, static_cast<double>(color.getGreen()));
  setParameterValue(first + 2, static_cast<double>(color.getBlue()));
}

float Controller::getBandLevel(int band) const {
  // The default depends on which separation parameter is read: -28 for band 1, -18 for bands 0 and
  // 2.
  return readParameter(bandLevelParameter(band), band == 1 ? -28.0f : -18.0f);
}

void Controller::setBandLevel(int band, float level) {
  setParameterValue(bandLevelParameter(band), static_cast<double>(level));
}

float Controller::getIntegratedLoudness() const {
  return readLevel(PROPERTY_INTEGRATED_LOUDNESS);
}

float Controller::getLoudnessRange() const {
  return readLevel(PROPERTY_LOUDNESS_RANGE);
}

float Controller::getMaxMomentaryLoudness() const {
  return readLevel(PROPERTY_MAX_MOMENTARY_LOUDNESS);
}

float Controller::getMaxShortTermLoudness() const {
  return readLevel(PROPERTY_MAX_SHORT_TERM_LOUDNESS);
}

float Controller::getMomentaryLoudness() const {
  return readLevel(PROPERTY_MOMENTARY_LOUDNESS);
}

float Controller::getShortTermLoudness() const {
  return readLevel(PROPERTY_SHORT_TERM_LOUDNESS);
}

float Controller::readChannelLevel(unsigned firstProperty, unsigned channel) const {
  // Past the sixth channel the identifiers run into the next group: the maximum true peak of
  // channel 6 would be the momentary loudness.
  return channel < LoudnessHistory::TRUE_PEAK_CHANNELS ? readLevel(firstProperty + channel) : NO_READING;
}

float Controller::getTruePeakLevel(unsigned channel) const {
  return readChannelLevel(PROPERTY_TRUE_PEAK_1, channel);
}

float Controller::getMaxTruePeakLevel(unsigned channel) const {
  return readChannelLevel(PROPERTY_MAX_TRUE_PEAK_1, channel);
}

float Controller::getMaxTruePeakLevel() const {
  // Starting from NO_READING, the loop keeps the largest of the six maxima; with no channel
  // readable the answer stays NO_READING.
  float largest = NO_READING;
  for (unsigned channel = 0; channel < LoudnessHistory::TRUE_PEAK_CHANNELS; ++channel) {
    largest = std::max(largest, getMaxTruePeakLevel(channel));
  }
  return largest;
}

void Controller::getLoudnessHistory(LoudnessHistory& history) const {
  // The whole struct is offered as the buffer; on a failed read only nPoints is cleared, which
  // ends a paging loop such as read_history's.
  unsigned nBytes = sizeof history;
  if (!getPropertyValue(PROPERTY_LOUDNESS_HISTORY, &history, &nBytes)) {
    history.nPoints = 0;
  }
}

float Controller::getScaleMin() const {
  return readParameter(PARAMETER_SCALE_MIN, kDefaultScaleMin);
}

float Controller::getScaleSize() const {
  return readParameter(PARAMETER_SCALE_SIZE, kDefaultScaleSize);
}

float Controller::getScaleMax() const {
  return getScaleMin() + getScaleSize();
}

void Controller::setScaleMin(float minimum) {
  // The old maximum is read before anything is written, since writing the minimum moves it.
  // Example: minimum -59, size 54, maximum -5; setScaleMin(-70) stores -70 and size 65, while
  // setScaleMin(0) is capped at -5 and gives size 0.
  const float maximum = getScaleMax();
  setParameterValue(PARAMETER_SCALE_MIN, static_cast<double>(std::min(maximum, minimum)));
  // The parameter's range may have clamped the new minimum.
  const float stored = getScaleMin();
  setParameterValue(PARAMETER_SCALE_SIZE, static_cast<double>(std::max(maximum - stored, 0.0f)));
}

void Controller::setScaleMax(float maximum) {
  // Example: with minimum -59, setScaleMax(-20) stores size 39, and setScaleMax(-80) stores 0
  // rather than a negative size.
  setParameterValue(PARAMETER_SCALE_SIZE, static_cast<double>(std::max(maximum - getScaleMin(), 0.0f)));
}

float Controller::getTargetLevel() const {
  return readParameter(PARAMETER_TARGET_LEVEL, -23.0f);
}

void Controller::setTargetLevel(float level) {
  setParameterValue(PARAMETER_TARGET_LEVEL, static_cast<double>(level));
}

float Controller::getTruePeakClipLevel() const {
  return readParameter(PARAMETER_TRUE_PEAK_CLIP_LEVEL, 0.0f);
}

void Controller::setTruePeakClipLevel(float level) {
  setParameterValue(PARAMETER_TRUE_PEAK_CLIP_LEVEL, static_cast<double>(level));
}

bool Controller::isGateEnabled() const {
  return getParameterValueAsBoolean(PARAMETER_INTEGRATED_GATE, true);
}

void Controller::setGateEnabled(bool enabled) {
  setParameterValue(PARAMETER_INTEGRATED_GATE, enabled);
}

bool Controller::isRelativeScale() const {
  return getParameterValueAsBoolean(PARAMETER_RELATIVE_SCALE, false);
}

void Controller::setRelativeScale(bool relative) {
  setParameterValue(PARAMETER_RELATIVE_SCALE, relative);
}

bool Controller::isIntegratedVisible() const {
  return getParameterValueAsBoolean(PARAMETER_SHOW_INTEGRATED_LOUDNESS, true);
}

void Controller::setIntegratedVisible(bool visible) {
  setParameterValue(PARAMETER_SHOW_INTEGRATED_LOUDNESS, visible);
}

bool Controller::isMomentaryVisible() const {
  return getParameterValueAsBoolean(PARAMETER_SHOW_MOMENTARY_LOUDNESS, true);
}

void Controller::setMomentaryVisible(bool visible) {
  setParameterValue(PARAMETER_SHOW_MOMENTARY_LOUDNESS, visible);
}

bool Controller::isShortTermVisible() const {
  return getParameterValueAsBoolean(PARAMETER_SHOW_SHORT_TERM_LOUDNESS, true);
}

void Controller::setShortTermVisible(bool visible) {
  setParameterValue(PARAMETER_SHOW_SHORT_TERM_LOUDNESS, visible);
}

bool Controller::isVarianceVisible() const {
  return getParameterValueAsBoolean(PARAMETER_SHOW_VARIANCE, false);
}

void Controller::setVarianceVisible(bool visible) {
  setParameterValue(PARAMETER_SHOW_VARIANCE, visible);
}

bool Controller::isUseHostTransport() const {
  return getParameterValueAsBoolean(PARAMETER_USE_HOST_TRANSPORT, false);
}

void Controller::setUseHostTransport(bool use) {
  setParameterValue(PARAMETER_USE_HOST_TRANSPORT, use);
}

bool Controller::isHistoryFull() const {
  return getPropertyValueAsBoolean(PROPERTY_HISTORY_FULL, false);
}

bool Controller::isMeasuringUntilReset() const {
  return getPropertyValueAsBoolean(PROPERTY_MEASURE_UNTIL_RESET, false);
}

void Controller::setMeasuringUntilReset(bool untilReset) {
  setPropertyValue(PROPERTY_MEASURE_UNTIL_RESET, untilReset);
}

bool Controller::isPaused() const {
  return getPropertyValueAsBoolean(PROPERTY_PAUSE, false);
}

void Controller::setPaused(bool paused) {
  setPropertyValue(PROPERTY_PAUSE, paused);
}

bool Controller::isRecording() const {
  return getPropertyValueAsBoolean(PROPERTY_RECORD, false);
}

void Controller::setRecording(bool recording) {
  setPropertyValue(PROPERTY_RECORD, recording);
}

void Controller::reset() {
  setPropertyValue(PROPERTY_RESET, true);
}

void Controller::resetMaxTruePeak(unsigned channel) {
  setPropertyValue(PROPERTY_RESET_MAX_TRUE_PEAK, static_cast<int>(channel));
}

void Controller::saveHistory(const char* path) {
  // The block starts zero-filled and strncpy copies at most size - 1 bytes, so the last byte stays
  // NUL and a longer path is cut short; a null path sends the block all zeros.
  std::vector<char> block(SAVE_HISTORY_PATH_SIZE, '\0');
  if (path) {
    std::strncpy(block.data(), path, block.size() - 1);
  }
  setPropertyValue(PROPERTY_SAVE_HISTORY, block.data(), static_cast<unsigned>(block.size()));
}

}  // namespace tamso
