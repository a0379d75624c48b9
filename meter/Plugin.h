#pragma once
// The loudness meter as a plug-in: its description, 22 parameters and 7 presets, the measurement of
// what passes through it, and the properties through which the editor reads the figures and the
// history and sends its commands. The saved state is the parameter values and, while it is on, a
// chunk holding the one setting that is not a parameter, "measure until reset".
//
// Measurement: the left and right lanes (chosen from the channel layout) are K-weighted once and
// feed the momentary, short-term and integrated meters; every channel's kernel measures its true
// peak. Every 0.1 s of recorded time the short-term loudness goes to the loudness range (once a
// whole 3 s window has been measured) and a history point is appended. The maxima of momentary
// and short-term loudness are taken every 10 ms of measured audio. When the history is full the
// measurement stops, until the next reset; measured until reset, it goes on instead, the history
// keeping every second point each time it fills (History).
// MAX_TRUE_PEAK_1 and _2 read the maxima that channels 0 and 1 keep (and RESET_MAX_TRUE_PEAK
// clears), so that they can be seen; the other channels' slots read "no reading".
//
// Threads: prepareBlock() and process() run on the audio thread and never allocate, lock or log.
// Property reads and writes come from other threads while it runs, lock-free:
//  - figures are published by the audio thread as whole atomic values after every step it measures;
//  - a history point is complete before the count that exposes it grows (History);
//  - the flags are atomics; setting RECORD to true and resetting a maximum true peak are requests
//    the audio thread carries out at the start of its next block, and until then every reading
//    answers as that reset will leave it.
// The set-up calls (channel count, layout, sample rate) come while processing is off, from the
// thread that reads the properties.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "dsp/LoudnessRangeMeter.h"
#include "meter/History.h"
#include "meter/Parameters.h"
#include "plg/Plugin.h"

namespace tamso {

template <typename T>
class Kernel;

class Plugin : public plg::Plugin<double> {
 public:
  static constexpr unsigned PRESET_COUNT = 7;
  static constexpr unsigned DEFAULT_HISTORY_CAPACITY = 1800;
  // How the meter marks a reading it does not have: the lowest finite double.
  static constexpr double MISSING_READING = -1.7976931348623157e308;
  // The history's marker for a channel that does not exist: the lowest finite float.
  static constexpr double MISSING_HISTORY_PEAK = -3.4028234663852886e38;

  // `historyCapacity` points of 0.1 s: 1800 (three minutes) in the plug-in; a tool measuring a
  // whole file sizes it to the file.
  explicit Plugin(unsigned historyCapacity = DEFAULT_HISTORY_CAPACITY);
  ~Plugin() override;

  // The description, built on first use.
  static const plg::PluginInfo& getPluginInfo();

  // Indexes past the table describe parameter 0.
  void getParameterInfo(unsigned index, plg::ParameterInfo& info) override;
  // Null past the preset table.
  const char* getPresetName(unsigned preset) override;
  // 0.0 past either table.
  double getPresetParameterValue(unsigned preset, unsigned index) override;

  void getPropertyInfo(unsigned id, plg::PropertyInfo& info) override;
  void getPropertyValue(unsigned id, void* data) override;
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override;

  // 8 bytes: "Zopt" and the option bits, both little-endian 32-bit; none while every option is
  // off, so that such a state is the meter's first kind. A chunk of another kind is refused with
  // a log line and sets the options off, as a state without a chunk (size 0) does.
  void setChunk(const void* data, unsigned size) override;
  unsigned getChunk(void** data) override;

  // Both also choose the lanes.
  void setChannelCount(unsigned count) override;
  void setChannelLayout(plg::CHANNEL_LAYOUT layout) override;
  // A new rate rebuilds the filters and meters (integrated loudness starts afresh); the history
  // and its clock are kept.
  void setSampleRate(double rate) override;

  void prepareBlock(plg::ParameterList& values, const plg::TransportInfo& transport) override;
  void process(double* in, double* out, unsigned frames, unsigned channels, bool* flag) override;
  std::unique_ptr<plg::Kernel<double>> createKernel(double sampleRate) override;

  // The channel measured in the left (0) or right (1) lane, or -1 for none.
  int getLaneChannel(unsigned lane) const { return lanes_[lane]; }
  // Any thread. Takes effect from the next block on.
  bool isMeasuringUntilReset() const { return untilReset_.load(std::memory_order_acquire); }
  void setMeasuringUntilReset(bool untilReset) { untilReset_.store(untilReset, std::memory_order_release); }

 private:
  struct Meters;

  Kernel<double>* getMeterKernel(unsigned channel) const;
  void chooseLanes();
  // Audio thread.
  void applyRequests();
  void resetMeasurement(std::int32_t historyId);
  void measure(double* frames, unsigned count, unsigned channels, bool* flag);
  void publishFigures();
  void tick(double time);
  void appendPoint(double time);
  // Whether the history has room for the next point, compacting it when the run goes on.
  bool makeRoom();
  unsigned getPointInterval() const;
  // Any thread.
  bool isResetPending() const;
  double readLoudness(const std::atomic<double>& figure) const;
  double readFigure(const std::atomic<double>& figure) const;
  double readLanePeak(unsigned lane) const;
  double readMaxPeak(unsigned channel) const;

  std::unique_ptr<Meters> meters_;
  dsp::LoudnessRangeMeter range_;
  int lanes_[2] = {-1, -1};
  // Two interleaved lanes; a lane without a channel stays silent.
  std::vector<double> laneBuffer_;
  History history_;

  // Audio thread only.
  unsigned countdown_ = 4800;  // frames until the next 0.1 s tick
  double elapsed_ = 0.0;       // recorded seconds before the current block
  std::uint64_t ticks_ = 0;    // 0.1 s ticks of the run
  std::uint64_t ticksPerPoint_ = 1;
  std::uint64_t measuredFrames_ = 0;
  double maxMomentary_ = MISSING_READING;
  double maxShortTerm_ = MISSING_READING;
  std::array<double, 50> varianceRing_{};
  double varianceSum_ = 0.0;
  unsigned variancePosition_ = 0;
  // Blocks in the integrated meter when its figure was last evaluated.
  static constexpr unsigned kUnknownBlockCount = ~0u;
  unsigned publishedBlockCount_ = kUnknownBlockCount;
  double integratedLoudness_ = 0.0;
  bool transportRunning_ = true;
  bool blockRecording_ = true;
  bool blockPaused_ = false;

  // Written by the audio thread, read by any.
  std::atomic<double> momentaryFigure_;
  std::atomic<double> shortTermFigure_;
  std::atomic<double> integratedFigure_;
  std::atomic<double> rangeFigure_{0.0};
  std::atomic<double> maxMomentaryFigure_;
  std::atomic<double> maxShortTermFigure_;

  // Written by any thread, read by the audio thread.
  std::atomic<bool> recording_{true};
  std::atomic<bool> paused_{false};
  std::atomic<bool> untilReset_{false};
  // The run the next measurement reset starts; ahead of the history's while one is pending (a
  // compaction may put the history's ahead for a moment).
  std::atomic<std::int32_t> requestedHistoryId_{1};
};

}  // namespace tamso
