#pragma once
// The meter's editor-side controller: named, typed access to the meter's settings (plug-in
// parameters) and readings and commands (plug-in properties). It keeps no state: every getter reads
// the plug-in when called, every setter writes through at once.
//
// Levels come back as floats, converted with saturation: values beyond the float range become its
// ends and NaN its top, so the meter's "no reading" (the lowest double) arrives as -3.4028235e38, the
// value every getter also answers when the plug-in cannot be read.
//
// Threads: the UI thread only, as plg::Controller.

#include "meter/LoudnessHistory.h"
#include "plg/controller/Controller.h"
#include "ui/color/Color.h"

namespace tamso {

class Controller : public plg::Controller {
 public:
  // What a getter of a level answers without a reading.
  static constexpr float NO_READING = -3.4028235e38f;

  explicit Controller(plg::ControllerDelegate* delegate) : plg::Controller(delegate) {}

  // Bands are 0, 1 and 2; any other number means band 0. Opaque, without alpha in the plug-in.
  ui::Color getBandColor(int band) const;
  void setBandColor(int band, const ui::Color& color);
  // The boundary below band 0 (and 2), or below band 1.
  float getBandLevel(int band) const;
  void setBandLevel(int band, float level);

  float getIntegratedLoudness() const;
  float getLoudnessRange() const;
  float getMaxMomentaryLoudness() const;
  float getMaxShortTermLoudness() const;
  float getMomentaryLoudness() const;
  float getShortTermLoudness() const;
  // NO_READING for channels past the sixth.
  float getTruePeakLevel(unsigned channel) const;
  float getMaxTruePeakLevel(unsigned channel) const;
  // The largest of the six channels' maxima.
  float getMaxTruePeakLevel() const;

  // The page that follows the caller's points (see LoudnessHistory); nPoints 0 when it cannot be read.
  void getLoudnessHistory(LoudnessHistory& history) const;

  float getScaleMin() const;
  float getScaleSize() const;
  float getScaleMax() const;
  // Moves the minimum and keeps the maximum, collapsing the scale at the maximum past it.
  void setScaleMin(float minimum);
  // Keeps the minimum; a maximum below it gives size 0.
  void setScaleMax(float maximum);
  float getTargetLevel() const;
  void setTargetLevel(float level);
  float getTruePeakClipLevel() const;
  void setTruePeakClipLevel(float level);

  bool isGateEnabled() const;
  void setGateEnabled(bool enabled);
  bool isRelativeScale() const;
  void setRelativeScale(bool relative);
  bool isIntegratedVisible() const;
  void setIntegratedVisible(bool visible);
  bool isMomentaryVisible() const;
  void setMomentaryVisible(bool visible);
  bool isShortTermVisible() const;
  void setShortTermVisible(bool visible);
  bool isVarianceVisible() const;
  void setVarianceVisible(bool visible);
  bool isUseHostTransport() const;
  void setUseHostTransport(bool use);

  bool isHistoryFull() const;
  // Measured until reset, nothing stops when the history is full: it keeps every second point.
  bool isMeasuringUntilReset() const;
  void setMeasuringUntilReset(bool untilReset);
  bool isPaused() const;
  void setPaused(bool paused);
  bool isRecording() const;
  // True starts a new run of the measurement.
  void setRecording(bool recording);
  // The meter measures two lanes and no surround.
  bool isStereo() const { return false; }
  bool isSurround() const { return false; }

  void reset();
  void resetMaxTruePeak(unsigned channel);
  // Sends the path (empty for null) as one block of SAVE_HISTORY_PATH_SIZE bytes: at most 8191
  // characters and a NUL.
  void saveHistory(const char* path);

 private:
  float readLevel(unsigned property) const;
  float readChannelLevel(unsigned firstProperty, unsigned channel) const;
  float readParameter(unsigned index, float defaultValue) const;
};

}  // namespace tamso
