#include "meter/Plugin.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dsp/Loudness.h"
#include "meter/Kernel.h"
#include "meter/LoudnessHistory.h"
#include "util/Log.h"

namespace tamso {

namespace {

// The saved state's chunk: a tag and the option bits, little-endian 32-bit words.
constexpr std::uint32_t kOptionsTag = std::uint32_t('Z') | std::uint32_t('o') << 8 | std::uint32_t('p') << 16 |
                                      std::uint32_t('t') << 24;
constexpr std::uint32_t kMeasureUntilResetBit = 1;
constexpr unsigned kOptionsSize = 8;

std::uint32_t readWord(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

void writeWord(unsigned char* bytes, std::uint32_t word) {
  for (int b = 0; b < 4; ++b) {
    bytes[b] = static_cast<unsigned char>(word >> (8 * b));
  }
}

struct ParameterRow {
  const char* name;
  plg::PARAMETER_TYPE type;
  double defaultValue;
  double minValue;
  double maxValue;
};

constexpr plg::PARAMETER_TYPE kGeneric = plg::PARAMETER_TYPE_GENERIC;
constexpr plg::PARAMETER_TYPE kBoolean = plg::PARAMETER_TYPE_BOOLEAN;

constexpr ParameterRow kParameters[PARAMETER__count] = {
    {"Clr Band 1 R", kGeneric, 1, 0, 1},
    {"Clr Band 1 G", kGeneric, 0, 0, 1},
    {"Clr Band 1 B", kGeneric, 0, 0, 1},
    {"Clr Band 2 R", kGeneric, 0, 0, 1},
    {"Clr Band 2 G", kGeneric, 0, 0, 1},
    {"Clr Band 2 B", kGeneric, 0, 0, 1},
    {"Clr Band 3 R", kGeneric, 0, 0, 1},
    {"Clr Band 3 G", kGeneric, 0, 0, 1},
    {"Clr Band 3 B", kGeneric, 1, 0, 1},
    {"Clr Band Sep 1", kGeneric, -18, -99, 99},
    {"Clr Band Sep 2", kGeneric, -28, -99, 99},
    {"Int. Gate", kBoolean, 1, 0, 1},
    {"Relative Scale", kBoolean, 0, 0, 1},
    {"Scale Min", kGeneric, -59, -99, 99},
    {"Scale Size", kGeneric, 54, -99, 99},
    {"Show Int. Loud", kBoolean, 1, 0, 1},
    {"Show Mom. Loud", kBoolean, 1, 0, 1},
    {"Show Short Loud", kBoolean, 1, 0, 1},
    {"Show Variance", kBoolean, 0, 0, 1},
    {"Target Level", kGeneric, -23, -99, 99},
    {"True Peak Clip Level", kGeneric, -1, -99, 99},
    {"Use Host Transport", kBoolean, 1, 0, 1},
};

// Presets differ only in the band boundaries, the scale, and the target and clip levels;
// every other parameter keeps its default.
struct PresetRow {
  const char* name;
  double bandSeparation1;
  double bandSeparation2;
  double relativeScale;
  double scaleMin;
  double scaleSize;
  double targetLevel;
  double truePeakClipLevel;
};

constexpr PresetRow kPresets[Plugin::PRESET_COUNT] = {
    {"ATSC A/85", -19, -29, 0, -59, 54, -24, -2},
    {"EBU R128 LUFS", -18, -28, 0, -59, 54, -23, -1},
    {"EBU R128 LU +9", 5, -5, 1, -18, 27, -23, -1},
    {"EBU R128 LU +18", 5, -5, 1, -36, 54, -23, -1},
    {"ITU BS.1770-3", -18, -28, 0, -59, 54, -23, -1},
    {"iTunes (SoundCheck)", -11, -21, 0, -59, 54, -16.2, -1},
    {"OP-59", -19, -29, 0, -59, 54, -24, -2},
};

constexpr plg::CHANNEL_LAYOUT kChannelLayouts[] = {plg::CHANNEL_LAYOUT_MONO, plg::CHANNEL_LAYOUT_STEREO};

plg::PluginInfo buildPluginInfo() {
  plg::PluginInfo info;
  info.setName("TAMSO Zuva");
  info.setVendor("Halvern");
  info.setEmail("support@halvern.audio");
  info.setUrl("https://halvern.audio/tamso-zuva");
  info.uniqueId = plg::four_char_code("TMSD");
  info.version.set(1, 4, 6);
  info.setClassId("6A1F3E27-94B04C5D-8E72D1A9-3C05B8F4");
  info.channelLayouts = kChannelLayouts;
  info.channelLayoutCount = sizeof kChannelLayouts / sizeof kChannelLayouts[0];
  info.maxChannelCount = 2;
  info.parameterCount = PARAMETER__count;
  info.presetCount = Plugin::PRESET_COUNT;
  return info;
}

// Sizes of the property blocks; 0 for identifiers the meter does not have.
unsigned propertySize(unsigned id) {
  switch (id) {
    case PROPERTY_HISTORY_FULL:
    case PROPERTY_MEASURE_UNTIL_RESET:
    case PROPERTY_PAUSE:
    case PROPERTY_RECORD:
    case PROPERTY_RESET:
      return 1;
    case PROPERTY_LOUDNESS_HISTORY:
      return sizeof(LoudnessHistory);
    case PROPERTY_RESET_MAX_TRUE_PEAK:
      return sizeof(std::int32_t);
    case PROPERTY_SAVE_HISTORY:
      return SAVE_HISTORY_PATH_SIZE;
    default:
      return id >= PROPERTY_HISTORY_FULL && id < PROPERTY__count ? sizeof(double) : 0;
  }
}

void writeDouble(void* data, double value) {
  std::memcpy(data, &value, sizeof value);
}

void writeBoolean(void* data, bool value) {
  const std::uint8_t byte = value ? 1 : 0;
  std::memcpy(data, &byte, 1);
}

bool readBoolean(const void* data) {
  std::uint8_t byte = 0;
  std::memcpy(&byte, data, 1);
  return byte != 0;
}

}  // namespace

const plg::PluginInfo& Plugin::getPluginInfo() {
  static const plg::PluginInfo info = buildPluginInfo();
  return info;
}

void Plugin::getParameterInfo(unsigned index, plg::ParameterInfo& info) {
  const ParameterRow& row = kParameters[index < PARAMETER__count ? index : 0];
  info.setName(row.name);
  info.type = row.type;
  info.defaultValue = row.defaultValue;
  info.minValue = row.minValue;
  info.maxValue = row.maxValue;
}

const char* Plugin::getPresetName(unsigned preset) {
  return preset < PRESET_COUNT ? kPresets[preset].name : nullptr;
}

double Plugin::getPresetParameterValue(unsigned preset, unsigned index) {
  if (preset >= PRESET_COUNT || index >= PARAMETER__count) {
    return 0.0;
  }
  const PresetRow& row = kPresets[preset];
  switch (index) {
    case PARAMETER_BAND_SEPARATION_1:
      return row.bandSeparation1;
    case PARAMETER_BAND_SEPARATION_2:
      return row.bandSeparation2;
    case PARAMETER_RELATIVE_SCALE:
      return row.relativeScale;
    case PARAMETER_SCALE_MIN:
      return row.scaleMin;
    case PARAMETER_SCALE_SIZE:
      return row.scaleSize;
    case PARAMETER_TARGET_LEVEL:
      return row.targetLevel;
    case PARAMETER_TRUE_PEAK_CLIP_LEVEL:
      return row.truePeakClipLevel;
    default:
      return kParameters[index].defaultValue;
  }
}

void Plugin::getPropertyInfo(unsigned id, plg::PropertyInfo& info) {
  if (const unsigned size = propertySize(id)) {
    info.nBytes = size;
  } else {
    plg::Plugin<double>::getPropertyInfo(id, info);
  }
}

void Plugin::getPropertyValue(unsigned id, void* data) {
  switch (id) {
    case PROPERTY_HISTORY_FULL:
      // Measured until reset, the history makes room for itself.
      writeBoolean(data, !isResetPending() && !isMeasuringUntilReset() && history_.isFull());
      return;
    case PROPERTY_INTEGRATED_LOUDNESS:
      writeDouble(data, readLoudness(integratedFigure_));
      return;
    case PROPERTY_LOUDNESS_HISTORY: {
      auto& page = *static_cast<LoudnessHistory*>(data);
      if (isResetPending()) {
        page.nPoints = 0;
        page.historyId = requestedHistoryId_.load(std::memory_order_acquire);
      } else {
        history_.read(page);
      }
      return;
    }
    case PROPERTY_LOUDNESS_RANGE:
      writeDouble(data, isResetPending() ? 0.0 : rangeFigure_.load(std::memory_order_relaxed));
      return;
    case PROPERTY_MAX_MOMENTARY_LOUDNESS:
      writeDouble(data, readFigure(maxMomentaryFigure_));
      return;
    case PROPERTY_MAX_SHORT_TERM_LOUDNESS:
      writeDouble(data, readFigure(maxShortTermFigure_));
      return;
    case PROPERTY_MEASURE_UNTIL_RESET:
      writeBoolean(data, isMeasuringUntilReset());
      return;
    case PROPERTY_MAX_TRUE_PEAK_1:
    case PROPERTY_MAX_TRUE_PEAK_2:
      writeDouble(data, readMaxPeak(id - PROPERTY_MAX_TRUE_PEAK_1));
      return;
    case PROPERTY_MAX_TRUE_PEAK_3:
    case PROPERTY_MAX_TRUE_PEAK_4:
    case PROPERTY_MAX_TRUE_PEAK_5:
    case PROPERTY_MAX_TRUE_PEAK_6:
    case PROPERTY_TRUE_PEAK_3:
    case PROPERTY_TRUE_PEAK_4:
    case PROPERTY_TRUE_PEAK_5:
    case PROPERTY_TRUE_PEAK_6:
      writeDouble(data, MISSING_READING);
      return;
    case PROPERTY_MOMENTARY_LOUDNESS:
      writeDouble(data, readLoudness(momentaryFigure_));
      return;
    case PROPERTY_PAUSE:
      writeBoolean(data, paused_.load(std::memory_order_acquire));
      return;
    case PROPERTY_RECORD:
      writeBoolean(data, recording_.load(std::memory_order_acquire));
      return;
    case PROPERTY_SHORT_TERM_LOUDNESS:
      writeDouble(data, readLoudness(shortTermFigure_));
      return;
    case PROPERTY_TRUE_PEAK_1:
    case PROPERTY_TRUE_PEAK_2:
      writeDouble(data, readLanePeak(id - PROPERTY_TRUE_PEAK_1));
      return;
    default:
      // The framework's properties, and the commands, which cannot be read.
      plg::Plugin<double>::getPropertyValue(id, data);
  }
}

bool Plugin::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  switch (id) {
    case PROPERTY_PAUSE:
      paused_.store(readBoolean(data), std::memory_order_release);
      return true;
    case PROPERTY_MEASURE_UNTIL_RESET:
      setMeasuringUntilReset(readBoolean(data));
      return true;
    case PROPERTY_RECORD: {
      const bool recording = readBoolean(data);
      // The request before the flag, so that no block is recorded into the run being replaced.
      if (recording) {
        requestedHistoryId_.fetch_add(1, std::memory_order_acq_rel);
      }
      recording_.store(recording, std::memory_order_release);
      return true;
    }
    case PROPERTY_RESET:
    case PROPERTY_SAVE_HISTORY:
      return true;
    case PROPERTY_RESET_MAX_TRUE_PEAK: {
      std::uint32_t channel = 0;
      std::memcpy(&channel, data, sizeof channel);
      if (channel < getChannelCount()) {
        getMeterKernel(channel)->requestMaxPeakReset();
      }
      return true;
    }
    default:
      return plg::Plugin<double>::setPropertyValue(id, data, nBytes);
  }
}

void Plugin::setChunk(const void* data, unsigned size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  const bool options = size == kOptionsSize && bytes != nullptr && readWord(bytes) == kOptionsTag;
  if (size != 0 && !options && util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "Plugin::setChunk: not a chunk of options (" << size << " bytes); options off.";
  }
  setMeasuringUntilReset(options && (readWord(bytes + 4) & kMeasureUntilResetBit) != 0);
}

unsigned Plugin::getChunk(void** data) {
  // With every option off the state is the meter's first kind, without a chunk.
  *data = nullptr;
  if (!isMeasuringUntilReset()) {
    return 0;
  }
  auto* bytes = static_cast<unsigned char*>(std::malloc(kOptionsSize));
  *data = bytes;
  if (bytes == nullptr) {
    return 0;
  }
  writeWord(bytes, kOptionsTag);
  writeWord(bytes + 4, kMeasureUntilResetBit);
  return kOptionsSize;
}

bool Plugin::isResetPending() const {
  // Ahead, not merely different: a compaction moves the history's identity first.
  const auto ahead = static_cast<std::uint32_t>(requestedHistoryId_.load(std::memory_order_acquire)) -
                     static_cast<std::uint32_t>(history_.getId());
  return static_cast<std::int32_t>(ahead) > 0;
}

double Plugin::readLoudness(const std::atomic<double>& figure) const {
  return isResetPending() ? dsp::loudnessFromMeanSquare(0.0) : figure.load(std::memory_order_relaxed);
}

double Plugin::readFigure(const std::atomic<double>& figure) const {
  return isResetPending() ? MISSING_READING : figure.load(std::memory_order_relaxed);
}

double Plugin::readLanePeak(unsigned lane) const {
  const int channel = lanes_[lane];
  if (channel < 0) {
    return MISSING_READING;
  }
  return dsp::decibelsFromAmplitude(isResetPending() ? 0.0 : getMeterKernel(channel)->getPeak());
}

double Plugin::readMaxPeak(unsigned channel) const {
  if (channel >= getChannelCount()) {
    return MISSING_READING;
  }
  return dsp::decibelsFromAmplitude(isResetPending() ? 0.0 : getMeterKernel(channel)->getMaxPeak());
}

}  // namespace tamso
