// The saved component state: 22 plain values, a chunk (empty unless the meter measures until
// reset) and the preset selection, little-endian.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "meter/Parameters.h"
#include "plg/controller/ControllerDelegate.h"
#include "public.sdk/source/common/memorystream.h"
#include "tests/meter/BundleFixture.h"
#include "tools/vst3host/ControllerAccess.h"

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

const double kDefaults[22] = {1, 0, 0, 0, 0, 0, 0, 0, 1, -18, -28, 1, 0, -59, 54, 1, 1, 1, 0, -23, -1, 1};

void appendWord(std::vector<char>& bytes, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<char>(word >> shift));
  }
}

void appendDouble(std::vector<char>& bytes, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  for (int shift = 0; shift < 64; shift += 8) {
    bytes.push_back(static_cast<char>(bits >> shift));
  }
}

// A state of `count` values (value i = first + i) and a chunk size field.
std::vector<char> makeState(std::uint32_t count, double first, std::uint32_t chunkSize) {
  std::vector<char> bytes;
  appendWord(bytes, count);
  for (std::uint32_t i = 0; i < count; ++i) {
    appendDouble(bytes, first + i * 0.01);
  }
  appendWord(bytes, chunkSize);
  return bytes;
}

// The preset selection that follows the chunk.
std::vector<char> withPreset(std::vector<char> bytes, std::uint32_t preset) {
  bytes.insert(bytes.end(), {'P', 'r', 's', 't'});
  appendWord(bytes, preset);
  return bytes;
}

// The 184 bytes that states held before the preset selection was saved too.
std::vector<char> defaultValuesState() {
  std::vector<char> bytes;
  appendWord(bytes, 22);
  for (double value : kDefaults) {
    appendDouble(bytes, value);
  }
  appendWord(bytes, 0);
  return bytes;
}

using StateTest = BundleFixture;

TEST_F(StateTest, AFreshInstanceSavesItsDefaultsAndTheFirstPreset) {
  std::vector<char> state;
  ASSERT_TRUE(instance->getState(state));
  ASSERT_EQ(defaultValuesState().size(), 184u);
  EXPECT_EQ(state, withPreset(defaultValuesState(), 0));
}

TEST_F(StateTest, RoundTripsThroughAnotherInstance) {
  const std::vector<char> written = withPreset(makeState(22, 0.1, 0), 4);
  ASSERT_EQ(instance->setState(written), kResultOk);
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));
  EXPECT_EQ(saved, written);
  EXPECT_NEAR(instance->getPlainValue(1024 + 21), 0.31, 1e-12);

  std::string error;
  auto other = vst3host::PluginInstance::create(*module(), error);
  ASSERT_NE(other, nullptr) << error;
  ASSERT_EQ(other->setState(saved), kResultOk);
  std::vector<char> again;
  ASSERT_TRUE(other->getState(again));
  EXPECT_EQ(again, written);
  EXPECT_DOUBLE_EQ(other->getPlainValue(2), 4.0);
}

TEST_F(StateTest, A184ByteStateStillLoadsAndLeavesTheSelectionAlone) {
  ASSERT_EQ(controller()->setParamNormalized(2, 3 / 6.0), kResultOk);
  std::vector<char> old = makeState(22, 0.7, 0);
  ASSERT_EQ(old.size(), 184u);
  ASSERT_EQ(instance->setState(old), kResultOk);
  EXPECT_NEAR(instance->getPlainValue(1024 + 5), 0.75, 1e-12);
  EXPECT_DOUBLE_EQ(instance->getPlainValue(2), 3.0);
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));
  EXPECT_EQ(saved, withPreset(old, 3));
}

// Hosts save a session whenever the user asks, often while transport is stopped and no block
// has been processed since the last change; nothing the user chose may be missing then.
TEST_F(StateTest, AStateSavedBeforeAnyBlockHoldsWhatTheControllerChanged) {
  ASSERT_EQ(controller()->setParamNormalized(2, 2 / 6.0), kResultOk);  // "EBU R128 LU +9"
  const ParamValue target = controller()->plainParamToNormalized(1024 + 19, -20.0);
  ASSERT_EQ(controller()->setParamNormalized(1024 + 19, target), kResultOk);
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));

  std::string error;
  auto other = vst3host::PluginInstance::create(*module(), error);
  ASSERT_NE(other, nullptr) << error;
  ASSERT_EQ(other->setState(saved), kResultOk);
  EXPECT_DOUBLE_EQ(other->getPlainValue(2), 2.0);
  EXPECT_DOUBLE_EQ(other->getPlainValue(1024 + 13), -18.0);  // Scale Min of the preset
  EXPECT_DOUBLE_EQ(other->getPlainValue(1024 + 14), 27.0);   // Scale Size of the preset
  EXPECT_NEAR(other->getPlainValue(1024 + 19), -20.0, 1e-9);  // Target Level, set afterwards
  std::vector<char> again;
  ASSERT_TRUE(other->getState(again));
  EXPECT_EQ(again, saved);
}

TEST_F(StateTest, ExtraValuesAreDroppedAndMissingOnesKept) {
  ASSERT_EQ(instance->setState(makeState(25, 0.5, 0)), kResultOk);
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));
  EXPECT_EQ(saved, withPreset(makeState(22, 0.5, 0), 0));

  ASSERT_EQ(instance->setState(makeState(10, 0.2, 0)), kResultOk);
  EXPECT_NEAR(instance->getPlainValue(1024 + 9), 0.29, 1e-12);
  EXPECT_NEAR(instance->getPlainValue(1024 + 10), 0.5 + 10 * 0.01, 1e-12);
  EXPECT_NEAR(instance->getPlainValue(1024 + 21), 0.5 + 21 * 0.01, 1e-12);
}

TEST_F(StateTest, AChunkIsReadAndIgnored) {
  std::vector<char> state = makeState(22, 0.3, 5);
  state.insert(state.end(), {'h', 'e', 'l', 'l', 'o'});
  EXPECT_EQ(instance->setState(state), kResultOk);
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));
  EXPECT_EQ(saved, withPreset(makeState(22, 0.3, 0), 0));
}

// The plug-in's "measure until reset", through the private interface of this project's effects.
bool measuresUntilReset(IEditController* controller, const bool* set = nullptr) {
  plg::ControllerDelegate* delegate = vst3host::controller_delegate_of(controller);
  EXPECT_NE(delegate, nullptr);
  if (delegate == nullptr) {
    return false;
  }
  std::uint8_t byte = set && *set ? 1 : 0;
  if (set) {
    EXPECT_TRUE(delegate->setPropertyValue(tamso::PROPERTY_MEASURE_UNTIL_RESET, &byte, 1));
  }
  unsigned size = 1;
  EXPECT_TRUE(delegate->getPropertyValue(tamso::PROPERTY_MEASURE_UNTIL_RESET, &byte, &size));
  return byte != 0;
}

// Only while it is on does the state carry a chunk: "Zopt" and the option bits.
TEST_F(StateTest, MeasuringUntilResetTravelsInTheChunkAndAStateWithoutOneTurnsItOff) {
  const bool on = true;
  ASSERT_TRUE(measuresUntilReset(controller(), &on));
  std::vector<char> saved;
  ASSERT_TRUE(instance->getState(saved));
  std::vector<char> expected = withPreset(defaultValuesState(), 0);
  expected[180] = 8;
  expected.insert(expected.begin() + 184, {'Z', 'o', 'p', 't', 1, 0, 0, 0});
  EXPECT_EQ(saved, expected);

  std::string error;
  auto other = vst3host::PluginInstance::create(*module(), error);
  ASSERT_NE(other, nullptr) << error;
  ASSERT_EQ(other->setState(saved), kResultOk);
  EXPECT_TRUE(measuresUntilReset(other->getController()));
  std::vector<char> again;
  ASSERT_TRUE(other->getState(again));
  EXPECT_EQ(again, saved);

  ASSERT_EQ(other->setState(defaultValuesState()), kResultOk);
  EXPECT_FALSE(measuresUntilReset(other->getController()));
}

struct DamagedCase {
  const char* name;
  std::vector<char> bytes;
};

TEST_F(StateTest, DamagedStreamsFailAndChangeNothing) {
  std::vector<char> shortChunk = makeState(22, 0.4, 100);
  shortChunk.insert(shortChunk.end(), 50, 'x');
  std::vector<char> hugeChunk = makeState(22, 0.4, 0xFFFFFFFFu);
  hugeChunk.push_back('x');
  std::vector<char> cutValue = makeState(22, 0.4, 0);
  cutValue.resize(4 + 8 * 5 + 3);
  std::vector<char> noChunkSize = makeState(22, 0.4, 0);
  noChunkSize.resize(noChunkSize.size() - 4);
  std::vector<char> hugeCount;
  appendWord(hugeCount, 0xFFFFFFFFu);
  appendDouble(hugeCount, 0.4);
  const DamagedCase cases[] = {
      {"empty", {}},
      {"short count", {22, 0, 0}},
      {"values cut short", cutValue},
      {"no chunk size", noChunkSize},
      {"chunk shorter than its size", shortChunk},
      {"chunk size beyond any stream", hugeChunk},
      {"value count beyond the stream", hugeCount},
  };
  std::vector<char> before;
  ASSERT_TRUE(instance->getState(before));
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(instance->setState(c.bytes), kResultFalse);
    std::vector<char> after;
    ASSERT_TRUE(instance->getState(after));
    EXPECT_EQ(after, before);
    EXPECT_DOUBLE_EQ(instance->getPlainValue(1024 + 19), -23.0);
  }
}

TEST_F(StateTest, NullStreamsAreRefusedAndTheControllerStateIsEmpty) {
  EXPECT_EQ(component()->setState(nullptr), kResultFalse);
  EXPECT_EQ(component()->getState(nullptr), kResultFalse);
  auto stream = owned(new MemoryStream);
  EXPECT_EQ(controller()->getState(stream), kResultOk);
  EXPECT_EQ(stream->getSize(), 0);
  EXPECT_EQ(controller()->setState(stream), kResultOk);
  EXPECT_EQ(controller()->setState(nullptr), kResultOk);
}

}  // namespace
}  // namespace test
