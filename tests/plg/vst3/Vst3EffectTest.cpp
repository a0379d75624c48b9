#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "plg/vst3/Vst3Effect.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "public.sdk/source/common/memorystream.h"
#include "tests/plg/vst3/AdapterFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RealtimeGuard.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::AudioBuffers;
using vst3host::ParameterChanges;

class Vst3EffectTest : public AdapterFixture {
 protected:
  void setUpStereo(int32 maxBlockSize) {
    SpeakerArrangement stereo = SpeakerArr::kStereo;
    ASSERT_EQ(processor()->setBusArrangements(&stereo, 1, &stereo, 1), kResultOk);
    ProcessSetup setup{kRealtime, kSample32, maxBlockSize, 48000.0};
    ASSERT_EQ(processor()->setupProcessing(setup), kResultOk);
  }

  std::vector<char> saveState() {
    auto stream = owned(new MemoryStream);
    EXPECT_EQ(component()->getState(stream), kResultOk);
    return {stream->getData(), stream->getData() + stream->getSize()};
  }

  tresult loadState(const std::vector<char>& bytes) {
    auto stream = owned(new MemoryStream);
    int32 written = 0;
    stream->write(const_cast<char*>(bytes.data()), static_cast<int32>(bytes.size()), &written);
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return component()->setState(stream);
  }
};

TEST_F(Vst3EffectTest, LongBlocksReachThePluginInChunksOfTheMaximumSize) {
  setUpStereo(4096);
  AudioBuffers<float> input(2, 10000);
  AudioBuffers<float> output(2, 10000);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
  for (int32 c = 0; c < 2; ++c) {
    for (float& s : input.channel(c)) {
      s = sample(random);
    }
  }
  ProcessData data = vst3host::make_process_data<float>(10000, &input, &output);
  ASSERT_EQ(processor()->process(data), kResultOk);
  ASSERT_EQ(plugin->chunkCount, 3u);
  EXPECT_EQ(plugin->chunkFrames[0], 4096u);
  EXPECT_EQ(plugin->chunkFrames[1], 4096u);
  EXPECT_EQ(plugin->chunkFrames[2], 1808u);
  EXPECT_EQ(plugin->lastChannels, 2u);
  EXPECT_EQ(output.channel(0), input.channel(0));
  EXPECT_EQ(output.channel(1), input.channel(1));
}

TEST_F(Vst3EffectTest, ExtraOutputChannelsReceiveSilence) {
  SpeakerArrangement mono = SpeakerArr::kMono;
  ASSERT_EQ(processor()->setBusArrangements(&mono, 1, &mono, 1), kResultOk);
  ProcessSetup setup{kRealtime, kSample64, 64, 44100.0};
  ASSERT_EQ(processor()->setupProcessing(setup), kResultOk);
  AudioBuffers<double> input(2, 32);
  AudioBuffers<double> output(3, 32);
  for (int32 c = 0; c < 2; ++c) {
    std::fill(input.channel(c).begin(), input.channel(c).end(), 0.5 + c);
  }
  for (int32 c = 0; c < 3; ++c) {
    std::fill(output.channel(c).begin(), output.channel(c).end(), 9.0);
  }
  ProcessData data = vst3host::make_process_data<double>(32, &input, &output);
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(plugin->lastChannels, 1u);
  EXPECT_EQ(output.channel(0), input.channel(0));
  EXPECT_EQ(output.channel(1), std::vector<double>(32, 0.0));
  EXPECT_EQ(output.channel(2), std::vector<double>(32, 0.0));
}

TEST_F(Vst3EffectTest, InputChangesApplyTheLastPointOfTheBlock) {
  setUpStereo(256);
  ParameterChanges in;
  ParameterChanges out;
  in.addChange(1024, 0.25, 0);
  in.addChange(1024, 0.75, 100);
  in.addChange(1026, 1.0, 3);
  in.addChange(999, 0.5);   // not a plug-in parameter
  in.addChange(1027, 0.5);  // past the parameter list
  in.addChange(2, 1.0);     // preset selection is the controller's
  AudioBuffers<float> buffers(2, 128);
  ProcessData data = vst3host::make_process_data<float>(128, &buffers, &buffers);
  data.inputParameterChanges = &in;
  data.outputParameterChanges = &out;
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(plugin->valuesSeen, (std::vector<double>{5.0, 0.0, 3.0}));
  // What the host sent is not sent back.
  EXPECT_EQ(out.getParameterCount(), 0);
}

TEST_F(Vst3EffectTest, ValuesThePluginChangesGoBackToTheHost) {
  setUpStereo(256);
  plugin->parameterToChange = 2;
  plugin->changedValue = 2.0;
  ParameterChanges out;
  ProcessData data;
  data.outputParameterChanges = &out;
  ASSERT_EQ(processor()->process(data), kResultOk);
  ASSERT_EQ(out.getParameterCount(), 1);
  vst3host::ParamValueQueue* queue = out.find(1026);
  ASSERT_NE(queue, nullptr);
  int32 offset = -1;
  ParamValue value = 0.0;
  ASSERT_EQ(queue->getPoint(0, offset, value), kResultOk);
  EXPECT_EQ(offset, 0);
  EXPECT_DOUBLE_EQ(value, 2.0 / 3.0);
}

struct TransportCase {
  const char* name;
  bool withContext;
  uint32 state;
  double position;
  bool playing;
  bool valid;
};

TEST_F(Vst3EffectTest, TransportComesFromTheProcessContext) {
  const TransportCase cases[] = {
      {"no context", false, 0, 0.0, true, false},
      {"playing", true, ProcessContext::kPlaying, 1234.0, true, true},
      {"stopped", true, 0, 99.0, false, true},
  };
  for (const TransportCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessContext context{};
    context.state = c.state;
    context.projectTimeSamples = static_cast<TSamples>(c.position);
    ProcessData data;
    data.processContext = c.withContext ? &context : nullptr;
    ASSERT_EQ(processor()->process(data), kResultOk);
    EXPECT_EQ(plugin->transport.position, c.position);
    EXPECT_EQ(plugin->transport.playing, c.playing);
    EXPECT_EQ(plugin->transport.valid, c.valid);
  }
}

TEST_F(Vst3EffectTest, ProcessingNeitherAllocatesNorLocks) {
  setUpStereo(512);
  plugin->parameterToChange = 1;
  ParameterChanges in;
  ParameterChanges out;
  AudioBuffers<float> buffers32(2, 2000);
  AudioBuffers<double> buffers64(2, 2000);
  ProcessContext context{};
  context.state = ProcessContext::kPlaying;
  resetRealtimeViolations();
  for (int block = 0; block < 20; ++block) {
    in.clear();
    out.clear();
    in.addChange(1024, block / 20.0, 0);
    // Controller-side values are taken over inside the block.
    effect->setParamNormalized(1026, block / 20.0);
    plugin->changedValue = block % 2;
    ProcessData data = block % 2 ? vst3host::make_process_data<double>(1 + 97 * block, &buffers64, &buffers64)
                                 : vst3host::make_process_data<float>(1 + 97 * block, &buffers32, &buffers32);
    data.inputParameterChanges = &in;
    data.outputParameterChanges = &out;
    data.processContext = &context;
    tresult result = kResultFalse;
    {
      RealtimeScope scope;
      result = processor()->process(data);
    }
    ASSERT_EQ(result, kResultOk);
  }
  EXPECT_EQ(realtimeViolations().allocations, 0);
  if (canCountLocks()) {
    EXPECT_EQ(realtimeViolations().locks, 0);
  }
}

TEST_F(Vst3EffectTest, SettingTheCurrentValueDoesNotNotifyThePlugin) {
  EXPECT_EQ(effect->setParamNormalized(1024, effect->getParamNormalized(1024)), kResultOk);
  EXPECT_TRUE(plugin->changedParameters.empty());
  EXPECT_EQ(effect->setParamNormalized(1024, 0.75), kResultOk);
  EXPECT_EQ(effect->setParamNormalized(1024, 0.75), kResultOk);
  EXPECT_EQ(plugin->changedParameters, std::vector<unsigned>{0});
  EXPECT_DOUBLE_EQ(effect->normalizedParamToPlain(1024, effect->getParamNormalized(1024)), 5.0);
}

double plainValue(plg::Vst3Effect& effect, ParamID id) {
  return effect.normalizedParamToPlain(id, effect.getParamNormalized(id));
}

TEST_F(Vst3EffectTest, PresetSelectionSetsBothSidesAndAsksForARestartFromTheRunLoop) {
  ASSERT_EQ(effect->setParamNormalized(2, 1.0), kResultOk);  // "Quiet"
  EXPECT_DOUBLE_EQ(plainValue(*effect, 1024), -6.0);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 1025), 1.0);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 1026), 0.0);
  EXPECT_EQ(plugin->changedParameters, (std::vector<unsigned>{0, 1, 2}));
  // Never from inside the host's call: a host may hold a lock there that the restart takes.
  EXPECT_TRUE(handler->getRestarts().empty());
  runLoop->tick();
  EXPECT_EQ(handler->getRestarts(), std::vector<int32>{kParamValuesChanged});
  runLoop->tick();
  EXPECT_EQ(handler->getRestarts().size(), 1u);
  // The processor takes the values over at the next block, with nothing sent back.
  ParameterChanges out;
  ProcessData data;
  data.outputParameterChanges = &out;
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(plugin->valuesSeen, (std::vector<double>{-6.0, 1.0, 0.0}));
  EXPECT_EQ(out.getParameterCount(), 0);
}

TEST_F(Vst3EffectTest, ChoosingTheSelectedPresetAgainLoadsItAgain) {
  ASSERT_DOUBLE_EQ(plainValue(*effect, 2), 0.0);  // "Loud" by name, defaults by value
  ASSERT_EQ(effect->setParamNormalized(2, 0.0), kResultOk);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 1024), 6.0);
  ASSERT_EQ(effect->setParamNormalized(1024, 0.5), kResultOk);
  ASSERT_EQ(effect->setParamNormalized(2, 0.0), kResultOk);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 1024), 6.0);
}

TEST_F(Vst3EffectTest, AHostChangeInTheSameBlockWinsOverAnEarlierControllerChange) {
  setUpStereo(64);
  ASSERT_EQ(effect->setParamNormalized(1024, 0.75), kResultOk);
  ASSERT_EQ(effect->setParamNormalized(1026, 1.0), kResultOk);
  ParameterChanges in;
  in.addChange(1024, 0.25);
  ProcessData data;
  data.inputParameterChanges = &in;
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(plugin->valuesSeen, (std::vector<double>{-5.0, 0.0, 3.0}));
}

TEST_F(Vst3EffectTest, StateHoldsTheLastValueSetFromEitherSide) {
  setUpStereo(64);
  ParameterChanges in;
  in.addChange(1024, 1.0);
  ProcessData data;
  data.inputParameterChanges = &in;
  ASSERT_EQ(processor()->process(data), kResultOk);  // host automation: Gain 10
  plugin->parameterToChange = 2;
  plugin->changedValue = 2.0;
  in.clear();
  ASSERT_EQ(processor()->process(data), kResultOk);  // the plug-in itself: Mode 2
  plugin->parameterToChange = -1;
  ASSERT_EQ(effect->setParamNormalized(1025, 1.0), kResultOk);  // the controller, no block since
  const std::vector<char> state = saveState();
  double saved[3];
  ASSERT_GE(state.size(), 4 + sizeof saved);
  std::memcpy(saved, state.data() + 4, sizeof saved);
  EXPECT_EQ(std::vector<double>(saved, saved + 3), (std::vector<double>{10.0, 1.0, 2.0}));
}

TEST_F(Vst3EffectTest, TheControllerSaysTheLastWordEvenWhenItsValueDidNotChange) {
  setUpStereo(64);
  ParameterChanges in;
  in.addChange(1024, 1.0);
  ProcessData data;
  data.inputParameterChanges = &in;
  ASSERT_EQ(processor()->process(data), kResultOk);  // the host never told the controller
  const ParamValue controllerValue = effect->getParamNormalized(1024);
  ASSERT_EQ(effect->setParamNormalized(1024, controllerValue), kResultOk);
  EXPECT_TRUE(plugin->changedParameters.empty());
  in.clear();
  ASSERT_EQ(processor()->process(data), kResultOk);
  EXPECT_EQ(plugin->valuesSeen[0], 0.0);
}

TEST_F(Vst3EffectTest, ThePresetSelectionIsSavedAfterTheChunkAndRestoredAsItWas) {
  ASSERT_EQ(effect->setParamNormalized(2, 1.0), kResultOk);    // "Quiet": Gain -6
  ASSERT_EQ(effect->setParamNormalized(1024, 0.75), kResultOk);  // then Gain 5 by hand
  plugin->chunkToSave = "xy";
  const std::vector<char> state = saveState();
  ASSERT_EQ(state.size(), 4u + 3 * 8 + 4 + 2 + 8);
  EXPECT_EQ(std::string(state.end() - 8, state.end() - 4), "Prst");
  EXPECT_EQ(state.back(), 0);
  EXPECT_EQ(state[state.size() - 4], 1);

  auto other = owned(new Adapter);
  vst3host::HostContext otherHost(nullptr);
  ASSERT_EQ(other->initialize(&otherHost), kResultOk);
  auto otherHandler = owned(new vst3host::ComponentHandler);
  other->setComponentHandler(otherHandler);
  auto stream = owned(new MemoryStream);
  int32 written = 0;
  stream->write(const_cast<char*>(state.data()), static_cast<int32>(state.size()), &written);
  stream->seek(0, IBStream::kIBSeekSet, nullptr);
  ASSERT_EQ(static_cast<IComponent*>(other)->setState(stream), kResultOk);
  EXPECT_DOUBLE_EQ(plainValue(*other, 2), 1.0);
  // Restoring the selection does not apply the preset over the saved values.
  EXPECT_DOUBLE_EQ(plainValue(*other, 1024), 5.0);
  EXPECT_DOUBLE_EQ(plainValue(*other, 1025), 1.0);
  other->terminate();
}

TEST_F(Vst3EffectTest, StatesWithoutThePresetSelectionLeaveItAlone) {
  ASSERT_EQ(effect->setParamNormalized(2, 1.0), kResultOk);
  std::vector<char> state = saveState();
  state.resize(state.size() - 8);
  ASSERT_EQ(loadState(state), kResultOk);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 2), 1.0);
  // An unknown tail after the chunk is not an error either.
  state.insert(state.end(), {'a', 'b', 'c', 'd', 0, 0, 0, 0});
  ASSERT_EQ(loadState(state), kResultOk);
  EXPECT_DOUBLE_EQ(plainValue(*effect, 2), 1.0);
}

class Vst3EffectWithoutRunLoopTest : public Vst3EffectTest {
 protected:
  void SetUp() override {
    offerRunLoop = false;
    Vst3EffectTest::SetUp();
  }
};

TEST_F(Vst3EffectWithoutRunLoopTest, TheRestartWaitsForTheHostsNextStateCall) {
  ASSERT_EQ(effect->setParamNormalized(2, 1.0), kResultOk);
  ASSERT_EQ(effect->setParamNormalized(2, 0.0), kResultOk);
  EXPECT_TRUE(handler->getRestarts().empty());
  saveState();
  EXPECT_EQ(handler->getRestarts(), std::vector<int32>{kParamValuesChanged});
  // Loading a state owes the host a restart of its own.
  ASSERT_EQ(loadState(saveState()), kResultOk);
  EXPECT_EQ(handler->getRestarts().size(), 1u);
  saveState();
  EXPECT_EQ(handler->getRestarts().size(), 2u);
}

TEST_F(Vst3EffectWithoutRunLoopTest, NotificationsOwedAtTerminateAreDropped) {
  ASSERT_EQ(effect->setParamNormalized(2, 1.0), kResultOk);
  effect->terminate();
  EXPECT_TRUE(handler->getRestarts().empty());
}

TEST_F(Vst3EffectTest, BadParameterCallsAreRefusedWithAWarning) {
  LogCapture log;
  EXPECT_EQ(effect->setParamNormalized(5000, 0.5), kResultFalse);
  EXPECT_EQ(effect->setParamNormalized(1024, std::numeric_limits<double>::quiet_NaN()), kResultFalse);
  EXPECT_TRUE(plugin->changedParameters.empty());
  const std::vector<std::string> messages = log.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Vst3Effect::setParamNormalized: Invalid parameter ID (5000)");
  ParameterInfo info{};
  EXPECT_NE(effect->getParameterInfo(-1, info), kResultOk);
  EXPECT_NE(effect->getParameterInfo(4, info), kResultOk);
  UnitInfo unit{};
  EXPECT_NE(effect->getUnitInfo(1, unit), kResultOk);
  ParamValue value = 0.0;
  EXPECT_NE(effect->getParamValueByString(1024, nullptr, value), kResultOk);
}

TEST_F(Vst3EffectTest, StateCarriesTheChunk) {
  plugin->chunkToSave = "abc";
  const std::vector<char> state = saveState();
  ASSERT_EQ(state.size(), 4u + 3 * 8 + 4 + 3 + 8);
  EXPECT_EQ(std::string(state.end() - 11, state.end() - 8), "abc");
  ASSERT_EQ(loadState(state), kResultOk);
  EXPECT_EQ(plugin->chunkLoaded, "abc");
}

TEST_F(Vst3EffectTest, DamagedStatesChangeNothing) {
  plugin->chunkToSave = "abcdef";
  std::vector<char> state = saveState();
  state.resize(state.size() - 8);  // without the preset selection, which may be missing
  // Values 5, 1, 2 for the three parameters.
  const double values[3] = {5.0, 1.0, 2.0};
  std::memcpy(state.data() + 4, values, sizeof values);
  std::vector<char> truncatedChunk = state;
  truncatedChunk.resize(truncatedChunk.size() - 1);
  std::vector<char> hugeChunk(state.begin(), state.begin() + 4 + 24);
  for (char byte : {'\xff', '\xff', '\xff', '\xff', 'x'}) {
    hugeChunk.push_back(byte);
  }
  const std::vector<char> missingChunkSize(state.begin(), state.begin() + 4 + 24);
  const std::vector<char> missingValue(state.begin(), state.begin() + 4 + 16);
  struct Case {
    const char* name;
    std::vector<char> bytes;
    const char* message;
  };
  const Case cases[] = {
      {"truncated chunk", truncatedChunk, "Vst3Effect::setState: stream ends before the chunk's 6 bytes."},
      {"huge chunk size", hugeChunk,
       "Vst3Effect::setState: stream ends before the chunk's 4294967295 bytes."},
      {"no chunk size", missingChunkSize, "Vst3Effect::setState: no chunk size."},
      {"missing value", missingValue, "Vst3Effect::setState: stream ends at value 2 of 3."},
      {"empty", {}, "Vst3Effect::setState: no parameter count."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(loadState(c.bytes), kResultFalse);
    EXPECT_EQ(log.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(plugin->chunkLoads, 0);
    EXPECT_EQ(effect->getParamNormalized(1024), 0.5);
  }
  EXPECT_EQ(loadState(state), kResultOk);
  EXPECT_EQ(plugin->chunkLoaded, "abcdef");
  EXPECT_DOUBLE_EQ(effect->normalizedParamToPlain(1024, effect->getParamNormalized(1024)), 5.0);
}

TEST_F(Vst3EffectTest, StateValuesOutsideTheirRangeAreKeptInIt) {
  std::vector<char> state = saveState();
  const double values[3] = {std::numeric_limits<double>::quiet_NaN(), 7.0, -1e300};
  std::memcpy(state.data() + 4, values, sizeof values);
  ASSERT_EQ(loadState(state), kResultOk);
  const std::vector<char> saved = saveState();
  double read[3];
  std::memcpy(read, saved.data() + 4, sizeof read);
  EXPECT_EQ(read[0], 0.0);  // NaN gives the default
  EXPECT_EQ(read[1], 1.0);
  EXPECT_EQ(read[2], 0.0);
}

TEST_F(Vst3EffectTest, RefusesProcessingSetUpsItCannotHonour) {
  const ProcessSetup setups[] = {
      {kRealtime, 7, 512, 48000.0},
      {kRealtime, kSample32, 0, 48000.0},
      {kRealtime, kSample32, -5, 48000.0},
      {kRealtime, kSample64, 512, 0.0},
      {kRealtime, kSample64, 512, std::numeric_limits<double>::quiet_NaN()},
      {kRealtime, kSample64, 512, 5.0},
      {kRealtime, kSample64, 512, 1e12},
      {kRealtime, kSample64, 512, std::numeric_limits<double>::infinity()},
  };
  LogCapture log;
  for (ProcessSetup setup : setups) {
    SCOPED_TRACE(testing::Message() << "size " << setup.symbolicSampleSize << " block "
                                    << setup.maxSamplesPerBlock << " rate " << setup.sampleRate);
    EXPECT_EQ(processor()->setupProcessing(setup), kResultFalse);
  }
  // The unsupported sample size is the host's question answered; the others are warnings.
  EXPECT_EQ(log.messages().size(), std::size(setups) - 1);
  EXPECT_EQ(processor()->canProcessSampleSize(kSample32), kResultTrue);
  EXPECT_EQ(processor()->canProcessSampleSize(kSample64), kResultTrue);
  EXPECT_EQ(processor()->canProcessSampleSize(2), kResultFalse);
}

TEST_F(Vst3EffectTest, AnswersToTheSdksTypeTestAsVst3Plugin) {
  EXPECT_STREQ(effect->isA(), "Vst3Plugin");
  for (const char* base : {"Vst3Plugin", "SingleComponentEffect", "EditControllerEx1", "EditController",
                           "ComponentBase", "FObject"}) {
    EXPECT_TRUE(effect->isTypeOf(base)) << base;
  }
  EXPECT_FALSE(effect->isTypeOf("Vst3Effect"));
  EXPECT_FALSE(effect->isTypeOf("SingleComponentEffect", false));
}

}  // namespace
}  // namespace test
