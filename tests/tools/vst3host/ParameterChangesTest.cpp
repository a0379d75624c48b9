#include <gtest/gtest.h>

#include "tests/support/RealtimeGuard.h"
#include "tools/vst3host/ParameterChanges.h"

namespace vst3host {
namespace {

using namespace Steinberg;

TEST(ParameterChanges, OneQueuePerParameterInTheOrderAdded) {
  ParameterChanges changes(4, 4);
  EXPECT_TRUE(changes.addChange(1030, 0.1, 0));
  EXPECT_TRUE(changes.addChange(1024, 0.2, 5));
  EXPECT_TRUE(changes.addChange(1030, 0.3, 9));
  ASSERT_EQ(changes.getParameterCount(), 2);
  EXPECT_EQ(changes.getParameterData(0)->getParameterId(), 1030u);
  EXPECT_EQ(changes.getParameterData(1)->getParameterId(), 1024u);
  EXPECT_EQ(changes.getParameterData(2), nullptr);
  EXPECT_EQ(changes.getParameterData(-1), nullptr);
  Vst::IParamValueQueue* queue = changes.find(1030);
  ASSERT_NE(queue, nullptr);
  ASSERT_EQ(queue->getPointCount(), 2);
  int32 offset = 0;
  Vst::ParamValue value = 0;
  ASSERT_EQ(queue->getPoint(1, offset, value), kResultOk);
  EXPECT_EQ(offset, 9);
  EXPECT_EQ(value, 0.3);
  EXPECT_NE(queue->getPoint(2, offset, value), kResultOk);
  changes.clear();
  EXPECT_EQ(changes.getParameterCount(), 0);
  EXPECT_EQ(changes.find(1030), nullptr);
}

TEST(ParameterChanges, FullListsRefuseWithoutAllocating) {
  ParameterChanges changes(2, 1);
  test::resetRealtimeViolations();
  {
    test::RealtimeScope scope;
    changes.addChange(1, 0.0);
    changes.addChange(2, 0.0);
    changes.addChange(1, 0.5);  // its queue holds one point
    changes.addChange(3, 0.0);  // no third queue
  }
  EXPECT_EQ(test::realtimeViolations().allocations, 0);
  EXPECT_EQ(changes.getParameterCount(), 2);
  EXPECT_EQ(changes.find(1)->getPointCount(), 1);
  EXPECT_EQ(changes.find(3), nullptr);
  int32 index = 0;
  EXPECT_EQ(changes.addParameterData(3, index), nullptr);
}

}  // namespace
}  // namespace vst3host
