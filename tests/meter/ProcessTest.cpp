// Buses and audio: what the meter accepts and that audio passes through it unchanged.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "tests/meter/BundleFixture.h"
#include "tests/support/RealtimeGuard.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::AudioBuffers;

struct BusCase {
  const char* name;
  SpeakerArrangement input;
  SpeakerArrangement output;
  tresult result;
  SpeakerArrangement inputAfter;
  SpeakerArrangement outputAfter;
};

class BusArrangementTest : public BundleFixture, public testing::WithParamInterface<BusCase> {};

TEST_P(BusArrangementTest, AcceptsMonoAndStereoAndOffersTheNearest) {
  const BusCase& c = GetParam();
  EXPECT_EQ(instance->setBusArrangements(c.input, c.output), c.result);
  EXPECT_EQ(instance->getBusArrangement(kInput), c.inputAfter);
  EXPECT_EQ(instance->getBusArrangement(kOutput), c.outputAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, BusArrangementTest,
    testing::Values(BusCase{"Mono", SpeakerArr::kMono, SpeakerArr::kMono, kResultOk, SpeakerArr::kMono,
                            SpeakerArr::kMono},
                    BusCase{"Stereo", SpeakerArr::kStereo, SpeakerArr::kStereo, kResultOk,
                            SpeakerArr::kStereo, SpeakerArr::kStereo},
                    BusCase{"Surround51", SpeakerArr::k51, SpeakerArr::k51, kResultFalse, SpeakerArr::kStereo,
                            SpeakerArr::kStereo},
                    BusCase{"MonoInStereoOut", SpeakerArr::kMono, SpeakerArr::kStereo, kResultFalse,
                            SpeakerArr::kMono, SpeakerArr::kMono},
                    BusCase{"StereoInMonoOut", SpeakerArr::kStereo, SpeakerArr::kMono, kResultFalse,
                            SpeakerArr::kStereo, SpeakerArr::kStereo},
                    BusCase{"OtherStereoPair", SpeakerArr::kStereoSurround, SpeakerArr::kStereoSurround,
                            kResultFalse, SpeakerArr::kStereo, SpeakerArr::kStereo},
                    BusCase{"NoSpeakers", SpeakerArr::kEmpty, SpeakerArr::kEmpty, kResultFalse,
                            SpeakerArr::kStereo, SpeakerArr::kStereo}),
    [](const testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

using ProcessTest = BundleFixture;

TEST_F(ProcessTest, OnlyOneBusEachWayIsAccepted) {
  SpeakerArrangement arrangements[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
  EXPECT_EQ(processor()->setBusArrangements(arrangements, 2, arrangements, 1), kResultFalse);
  EXPECT_EQ(processor()->setBusArrangements(arrangements, 0, arrangements, 1), kResultFalse);
  EXPECT_EQ(processor()->setBusArrangements(nullptr, 1, nullptr, 1), kResultFalse);
  EXPECT_EQ(instance->getBusArrangement(kInput), SpeakerArr::kStereo);
}

// Random blocks of every size class pass through bit for bit, in either sample size.
template <typename Sample>
void expectPassThrough(vst3host::PluginInstance& instance, int32 channels, int32 maxBlockSize) {
  const SpeakerArrangement arrangement = channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
  ASSERT_EQ(instance.setBusArrangements(arrangement, arrangement), kResultOk);
  const int32 sampleSize = sizeof(Sample) == 4 ? kSample32 : kSample64;
  ASSERT_EQ(instance.setupProcessing(44100.0, maxBlockSize, sampleSize), kResultOk);
  ASSERT_EQ(instance.getProcessor()->setProcessing(true), kResultOk);
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> sample(-1.5, 1.5);
  ProcessContext context{};
  context.state = ProcessContext::kPlaying;
  resetRealtimeViolations();
  for (int32 frames : {1, 2, 7, 64, 511, 4096, 10000}) {
    SCOPED_TRACE(testing::Message() << frames << " frames");
    AudioBuffers<Sample> input(channels, frames);
    AudioBuffers<Sample> output(channels, frames);
    for (int32 c = 0; c < channels; ++c) {
      for (Sample& s : input.channel(c)) {
        s = static_cast<Sample>(sample(random));
      }
    }
    Steinberg::Vst::ProcessData data = vst3host::make_process_data<Sample>(frames, &input, &output);
    data.processContext = &context;
    context.projectTimeSamples += frames;
    tresult result = kResultFalse;
    {
      RealtimeScope scope;
      result = instance.getProcessor()->process(data);
    }
    ASSERT_EQ(result, kResultOk);
    for (int32 c = 0; c < channels; ++c) {
      EXPECT_EQ(output.channel(c), input.channel(c)) << "channel " << c;
    }
  }
  EXPECT_EQ(realtimeViolations().allocations, 0);
  if (canCountLocks()) {
    EXPECT_EQ(realtimeViolations().locks, 0);
  }
  EXPECT_EQ(instance.getProcessor()->setProcessing(false), kResultOk);
}

TEST_F(ProcessTest, PassesStereo32BitAudioThroughUnchanged) {
  expectPassThrough<float>(*instance, 2, 4096);
}
TEST_F(ProcessTest, PassesStereo64BitAudioThroughUnchanged) {
  expectPassThrough<double>(*instance, 2, 4096);
}
TEST_F(ProcessTest, PassesMonoAudioThroughInSmallChunks) {
  expectPassThrough<float>(*instance, 1, 5);
}

TEST_F(ProcessTest, ProcessBeforeSetUpLeavesTheBuffersAlone) {
  AudioBuffers<float> input(2, 64);
  AudioBuffers<float> output(2, 64);
  for (int32 c = 0; c < 2; ++c) {
    std::fill(input.channel(c).begin(), input.channel(c).end(), 0.25f);
    std::fill(output.channel(c).begin(), output.channel(c).end(), 7.0f);
  }
  ProcessData data = vst3host::make_process_data<float>(64, &input, &output);
  EXPECT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(output.channel(0), std::vector<float>(64, 7.0f));
  EXPECT_EQ(output.channel(1), std::vector<float>(64, 7.0f));
}

TEST_F(ProcessTest, ExtraOutputChannelsAreSilenced) {
  ASSERT_EQ(instance->setBusArrangements(SpeakerArr::kMono, SpeakerArr::kMono), kResultOk);
  ASSERT_EQ(instance->setupProcessing(48000.0, 256), kResultOk);
  AudioBuffers<float> input(1, 100);
  AudioBuffers<float> output(2, 100);
  std::fill(input.channel(0).begin(), input.channel(0).end(), 0.5f);
  std::fill(output.channel(1).begin(), output.channel(1).end(), 7.0f);
  ProcessData data = vst3host::make_process_data<float>(100, &input, &output);
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(output.channel(0), input.channel(0));
  EXPECT_EQ(output.channel(1), std::vector<float>(100, 0.0f));
}

TEST_F(ProcessTest, HostParameterChangesReachTheSavedState) {
  ASSERT_EQ(instance->setupProcessing(48000.0, 256), kResultOk);
  vst3host::ParameterChanges in;
  vst3host::ParameterChanges out;
  in.addChange(1024 + 19, 0.5);  // "Target Level" to 0 LUFS
  ProcessData data;
  data.inputParameterChanges = &in;
  data.outputParameterChanges = &out;
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(out.getParameterCount(), 0);
  std::vector<char> state;
  ASSERT_TRUE(instance->getState(state));
  double target = 1.0;
  std::memcpy(&target, state.data() + 4 + 19 * 8, 8);
  EXPECT_EQ(target, 0.0);
}

TEST_F(ProcessTest, WrongOrdersAndEmptyBlocksDoNoHarm) {
  ProcessData empty;
  EXPECT_EQ(processor()->process(empty), kResultOk);
  AudioBuffers<float> buffers(2, 16);
  ProcessData noOutput = vst3host::make_process_data<float>(16, &buffers, nullptr);
  EXPECT_EQ(instance->setupProcessing(48000.0, 16), kResultOk);
  EXPECT_EQ(processor()->process(noOutput), kResultOk);
  ProcessData negative = vst3host::make_process_data<float>(-5, &buffers, &buffers);
  EXPECT_EQ(processor()->process(negative), kResultOk);
  EXPECT_EQ(processor()->setProcessing(true), kResultOk);
  EXPECT_EQ(processor()->getLatencySamples(), 0u);
  EXPECT_EQ(processor()->getTailSamples(), 0u);
  // After terminate the instance holds no plug-in; the host's later calls are answered.
  ASSERT_EQ(component()->terminate(), kResultOk);
  ProcessData data = vst3host::make_process_data<float>(16, &buffers, &buffers);
  EXPECT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(instance->setupProcessing(48000.0, 16), kResultFalse);
  EXPECT_EQ(instance->setState(std::vector<char>(184, 0)), kResultFalse);
}

}  // namespace
}  // namespace test
