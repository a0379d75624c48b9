// A plug-in that asks for a controller task gets it on the host's UI thread, ticking on the
// run loop the host offers, until terminate; the meter asks for none.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "plg/controller/ControllerDelegate.h"
#include "plg/vst3/Vst3Plugin.h"
#include "tests/plg/vst3/RecordingPlugin.h"
#include "tests/support/GuiPatience.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostContext.h"
#include "tools/vst3host/HostRunLoop.h"

namespace test {
namespace {

using namespace Steinberg;

class TaskPlugin : public RecordingPlugin {
 public:
  static const plg::PluginInfo& getPluginInfo() { return RecordingPlugin::getPluginInfo(); }

  bool wantsControllerTask() override { return true; }
  unsigned getControllerTaskInterval() override { return 5; }
  void runControllerTask(plg::ControllerDelegate* delegate) override {
    ++runs;
    lastDelegate = delegate;
  }

  int runs = 0;
  plg::ControllerDelegate* lastDelegate = nullptr;
};

using TaskAdapter = plg::Vst3Plugin<TaskPlugin>;

// Ticks the host's run loop until `enough` holds or the GUI patience runs out.
template <typename Predicate>
bool tickUntil(vst3host::HostRunLoop& loop, Predicate enough) {
  const auto deadline = guiDeadline();
  while (!enough() && std::chrono::steady_clock::now() < deadline) {
    loop.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return enough();
}

TEST(ControllerTaskTest, RunsOnTheHostsRunLoopUntilTerminate) {
  auto runLoop = owned(new vst3host::HostRunLoop);
  vst3host::HostContext host(runLoop);
  auto effect = owned(new TaskAdapter);
  plg::ControllerDelegate* delegate = effect->getControllerDelegate();
  const int delegateReferences = delegate->getRefCount();
  ASSERT_EQ(effect->initialize(&host), kResultOk);
  auto* plugin = static_cast<TaskPlugin*>(RecordingPlugin::latest);
  // The task holds the delegate while it may run.
  EXPECT_EQ(delegate->getRefCount(), delegateReferences + 1);
  EXPECT_EQ(plugin->runs, 0);

  ASSERT_TRUE(tickUntil(*runLoop, [&] { return plugin->runs >= 3; }));
  EXPECT_EQ(plugin->lastDelegate, delegate);

  ASSERT_EQ(effect->terminate(), kResultOk);
  EXPECT_EQ(delegate->getRefCount(), delegateReferences);
  EXPECT_EQ(runLoop->getTimerCount(), 0u);
}

TEST(ControllerTaskTest, APluginThatAsksForNoneGetsNone) {
  auto runLoop = owned(new vst3host::HostRunLoop);
  vst3host::HostContext host(runLoop);
  auto effect = owned(new plg::Vst3Plugin<RecordingPlugin>);
  plg::ControllerDelegate* delegate = effect->getControllerDelegate();
  const int delegateReferences = delegate->getRefCount();
  ASSERT_EQ(effect->initialize(&host), kResultOk);
  EXPECT_EQ(delegate->getRefCount(), delegateReferences);
  runLoop->tick();
  EXPECT_EQ(effect->terminate(), kResultOk);
}

}  // namespace
}  // namespace test
