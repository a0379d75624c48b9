#include "meter/Plugin.h"

#include "meter/Kernel.h"

namespace tamso {

namespace {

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

}  // namespace

Plugin::Plugin() : plg::Plugin<double>(getPluginInfo()) {}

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

plg::Kernel<double>* Plugin::createKernel(double) {
  return new Kernel<double>;
}

}  // namespace tamso
