#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plg/Plugin.h"
#include "tests/plg/RecordingKernel.h"
#include "tests/support/LogCapture.h"

namespace plg {
namespace {

using test::RecordingKernel;

class TestPlugin : public Plugin<double> {
 public:
  static const PluginInfo& info() {
    static const PluginInfo description = [] {
      PluginInfo result;
      result.version.set(1, 4, 6);
      return result;
    }();
    return description;
  }

  TestPlugin() : Plugin<double>(info()) {}

  std::unique_ptr<Kernel<double>> createKernel(double sampleRate) override {
    const auto channel = static_cast<double>(kernelsCreated++ % 8);
    return std::make_unique<RecordingKernel>(sampleRate, channel + 1.0, clearFlagInNewKernels, &resets);
  }
  const char* getBundleIdentifier() override { return "test.plugin.not.loaded"; }
  const char* getResourcesPath() override { return "Test.vst3/Contents/Resources"; }

  RecordingKernel* kernel(unsigned channel) const {
    return static_cast<RecordingKernel*>(getKernel(channel));
  }

  int kernelsCreated = 0;
  int resets = 0;
  bool clearFlagInNewKernels = false;
};

TEST(Plugin, StartsWithoutChannelsAt48k) {
  TestPlugin plugin;
  EXPECT_EQ(plugin.getChannelCount(), 0u);
  EXPECT_EQ(plugin.getChannelLayout(), CHANNEL_LAYOUT_UNKNOWN);
  EXPECT_EQ(plugin.getSampleRate(), 48000.0);
  bool flag = false;
  plugin.process(nullptr, nullptr, 16, 0, &flag);
  EXPECT_TRUE(flag);
}

TEST(Plugin, ChannelCountChangeRecreatesKernelsAndForgetsTheLayout) {
  TestPlugin plugin;
  plugin.setChannelCount(2);
  plugin.setChannelLayout(CHANNEL_LAYOUT_STEREO);
  ASSERT_EQ(plugin.kernelsCreated, 2);
  RecordingKernel* first = plugin.kernel(0);

  plugin.setChannelCount(2);
  EXPECT_EQ(plugin.kernelsCreated, 2);
  EXPECT_EQ(plugin.kernel(0), first);
  EXPECT_EQ(plugin.getChannelLayout(), CHANNEL_LAYOUT_STEREO);
  EXPECT_EQ(plugin.getSpeakerType(1), SPEAKER_TYPE_RIGHT);

  plugin.setChannelCount(1);
  EXPECT_EQ(plugin.kernelsCreated, 3);
  EXPECT_EQ(plugin.getChannelCount(), 1u);
  EXPECT_EQ(plugin.getChannelLayout(), CHANNEL_LAYOUT_UNKNOWN);
  EXPECT_EQ(plugin.getSpeakerType(0), SPEAKER_TYPE_UNKNOWN);
  plugin.setChannelLayout(CHANNEL_LAYOUT_MONO);
  EXPECT_EQ(plugin.getSpeakerType(0), SPEAKER_TYPE_MONO);
}

TEST(Plugin, SampleRateChangeRecreatesKernelsForTheNewRate) {
  TestPlugin plugin;
  plugin.setChannelCount(2);
  plugin.setSampleRate(48000.0);
  EXPECT_EQ(plugin.kernelsCreated, 2);
  plugin.setSampleRate(44100.0);
  EXPECT_EQ(plugin.kernelsCreated, 4);
  EXPECT_EQ(plugin.getSampleRate(), 44100.0);
  EXPECT_EQ(plugin.kernel(0)->sampleRate, 44100.0);
  EXPECT_EQ(plugin.kernel(1)->sampleRate, 44100.0);
  plugin.setChannelCount(3);
  EXPECT_EQ(plugin.kernel(2)->sampleRate, 44100.0);
}

TEST(Plugin, ProcessHandsEachKernelItsInterleavedChannel) {
  TestPlugin plugin;
  plugin.setChannelCount(3);
  const unsigned frames = 4;
  std::vector<double> buffer(frames * 3);
  for (unsigned i = 0; i < buffer.size(); ++i) {
    buffer[i] = 1.0 + i;
  }
  const std::vector<double> input = buffer;
  bool flag = true;
  plugin.process(buffer.data(), buffer.data(), frames, 3, &flag);
  for (unsigned k = 0; k < frames; ++k) {
    for (unsigned c = 0; c < 3; ++c) {
      EXPECT_EQ(buffer[k * 3 + c], input[k * 3 + c] * (c + 1.0)) << "frame " << k << " channel " << c;
    }
  }
  EXPECT_TRUE(flag);
}

TEST(Plugin, FlagStaysTrueOnlyIfEveryKernelKeepsIt) {
  TestPlugin plugin;
  plugin.setChannelCount(1);
  plugin.clearFlagInNewKernels = true;
  plugin.setChannelCount(2);  // both kernels clear the flag
  std::vector<double> buffer(4, 1.0);
  bool flag = true;
  plugin.process(buffer.data(), buffer.data(), 2, 2, &flag);
  EXPECT_FALSE(flag);
  plugin.clearFlagInNewKernels = false;
  plugin.setChannelCount(1);
  flag = false;
  plugin.process(buffer.data(), buffer.data(), 2, 1, &flag);
  EXPECT_FALSE(flag);  // each kernel starts from the incoming flag
  flag = true;
  plugin.process(buffer.data(), buffer.data(), 2, 1, &flag);
  EXPECT_TRUE(flag);
}

TEST(Plugin, ResetReachesEveryKernel) {
  TestPlugin plugin;
  plugin.setChannelCount(3);
  plugin.reset();
  EXPECT_EQ(plugin.resets, 3);
}

TEST(Plugin, VersionPropertyIsTheDescriptionsRecord) {
  TestPlugin plugin;
  PropertyInfo info;
  plugin.getPropertyInfo(PROPERTY_VERSION, info);
  EXPECT_EQ(info.nBytes, 44u);
  unsigned char block[44];
  std::memset(block, 0xEE, sizeof block);
  plugin.getPropertyValue(PROPERTY_VERSION, block);
  Version version;
  std::memcpy(&version, block, sizeof block);
  EXPECT_EQ(version.major, 1);
  EXPECT_EQ(version.minor, 4);
  EXPECT_EQ(version.build, 6);
  EXPECT_STREQ(version.toString(), "1.4.6");
}

TEST(Plugin, DataDirectoryOfAnUnloadedBundleIsEmpty) {
  test::LogCapture log;
  TestPlugin plugin;
  PropertyInfo info;
  plugin.getPropertyInfo(PROPERTY_DATA_DIRECTORY, info);
  EXPECT_EQ(info.nBytes, 0u);
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{"Plugin: Failed to get module file name (test.plugin.not.loaded).",
                                      "Plugin: Failed to get module directory."}));
}

TEST(Plugin, UnknownIdentifiersLogAndLeaveOutputsAlone) {
  test::LogCapture log;
  TestPlugin plugin;
  PropertyInfo info;
  info.nBytes = 0;
  plugin.getPropertyInfo(77, info);
  EXPECT_EQ(info.nBytes, 0u);
  double value = 5.0;
  plugin.getPropertyValue(77, &value);
  EXPECT_EQ(value, 5.0);
  EXPECT_FALSE(plugin.setPropertyValue(1025, &value, sizeof value));
  ParameterInfo parameter;
  parameter.setName("untouched");
  plugin.getParameterInfo(3, parameter);
  EXPECT_STREQ(parameter.name, "untouched");
  EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                "Unrecognized property: 77.", "Unrecognized or write-only property: 77.",
                                "Unrecognized or read-only property: 1025.", "Unrecognized parameter: 3."}));
}

TEST(Plugin, WarningsAreNotComposedBelowTheReportingLevel) {
  test::LogCapture log(util::LOG_LEVEL_ERROR);
  TestPlugin plugin;
  PropertyInfo info;
  plugin.getPropertyInfo(77, info);
  EXPECT_TRUE(log.messages().empty());
}

TEST(Plugin, BaseAnswersForTheOptionalOperations) {
  TestPlugin plugin;
  EXPECT_EQ(plugin.getLatency(), 0u);
  EXPECT_FALSE(plugin.wantsControllerTask());
  EXPECT_EQ(plugin.getControllerTaskInterval(), 0u);
  EXPECT_EQ(plugin.getPresetName(0), nullptr);
  EXPECT_EQ(plugin.getPresetParameterValue(0, 0), 0.0);
  void* chunk = &plugin;
  EXPECT_EQ(plugin.getChunk(&chunk), 0u);
  EXPECT_EQ(chunk, nullptr);
}

}  // namespace
}  // namespace plg
