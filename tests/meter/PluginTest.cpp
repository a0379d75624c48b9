// The meter's tables where hosts cannot reach them: past their ends.

#include <gtest/gtest.h>

#include "meter/BundledPlugin.h"
#include "meter/Plugin.h"

namespace tamso {
namespace {

TEST(MeterPlugin, IndexesPastTheParameterTableDescribeTheFirstParameter) {
  BundledPlugin plugin;
  for (unsigned index : {22u, 25u, 0xFFFFFFFFu}) {
    plg::ParameterInfo info;
    plugin.getParameterInfo(index, info);
    EXPECT_STREQ(info.name, "Clr Band 1 R") << index;
    EXPECT_EQ(info.type, plg::PARAMETER_TYPE_GENERIC);
    EXPECT_EQ(info.defaultValue, 1.0);
  }
  plg::ParameterInfo gate;
  plugin.getParameterInfo(PARAMETER_INTEGRATED_GATE, gate);
  EXPECT_STREQ(gate.name, "Int. Gate");
  EXPECT_EQ(gate.type, plg::PARAMETER_TYPE_BOOLEAN);
}

TEST(MeterPlugin, PresetQuestionsPastTheTablesHaveNoAnswer) {
  BundledPlugin plugin;
  EXPECT_EQ(plugin.getPresetName(Plugin::PRESET_COUNT), nullptr);
  EXPECT_EQ(plugin.getPresetParameterValue(Plugin::PRESET_COUNT, 0), 0.0);
  EXPECT_EQ(plugin.getPresetParameterValue(0, PARAMETER__count), 0.0);
  EXPECT_EQ(plugin.getPresetParameterValue(5, PARAMETER_TARGET_LEVEL), -16.2);
}

TEST(MeterPlugin, NamesItsBundleResources) {
  BundledPlugin plugin;
  EXPECT_STREQ(plugin.getResourcesPath(), "Halvern TAMSO Zuva.vst3/Contents/Resources");
  const plg::PluginInfo& info = Plugin::getPluginInfo();
  EXPECT_EQ(info.uniqueId, plg::four_char_code("TMSD"));
  EXPECT_EQ(info.parameterCount, 22u);
  EXPECT_EQ(info.presetCount, 7u);
  ASSERT_EQ(info.channelLayoutCount, 2u);
  EXPECT_EQ(info.channelLayouts[0], plg::CHANNEL_LAYOUT_MONO);
  EXPECT_EQ(info.channelLayouts[1], plg::CHANNEL_LAYOUT_STEREO);
  EXPECT_EQ(info.maxChannelCount, 2u);
}

TEST(MeterPlugin, KernelsPassAudioThrough) {
  BundledPlugin plugin;
  plugin.setChannelCount(2);
  double in[6] = {0.1, -0.2, 0.3, -0.4, 0.5, -0.6};
  double out[6] = {};
  bool flag = true;
  plugin.process(in, out, 3, 2, &flag);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(out[i], in[i]);
  }
  EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace tamso
