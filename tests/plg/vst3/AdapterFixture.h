#pragma once
// An initialised VST 3 adapter around RecordingPlugin, driven in-process as a host would, by a
// host that offers its run loop (unless a test sets offerRunLoop to false before SetUp).

#include <gtest/gtest.h>

#include <memory>

#include "plg/vst3/Vst3Plugin.h"
#include "tests/plg/vst3/RecordingPlugin.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostContext.h"
#include "tools/vst3host/HostRunLoop.h"

namespace test {

class AdapterFixture : public testing::Test {
 protected:
  using Adapter = plg::Vst3Plugin<RecordingPlugin>;

  void SetUp() override {
    effect = Steinberg::owned(new Adapter);
    if (offerRunLoop) {
      runLoop = Steinberg::owned(new vst3host::HostRunLoop);
    }
    host = std::make_unique<vst3host::HostContext>(runLoop);
    handler = Steinberg::owned(new vst3host::ComponentHandler);
    ASSERT_EQ(effect->initialize(host.get()), Steinberg::kResultOk);
    effect->setComponentHandler(handler);
    plugin = RecordingPlugin::latest;
    ASSERT_NE(plugin, nullptr);
  }

  void TearDown() override { effect->terminate(); }

  Steinberg::Vst::IComponent* component() const { return effect; }
  Steinberg::Vst::IAudioProcessor* processor() const { return effect; }

  bool offerRunLoop = true;
  Steinberg::IPtr<Adapter> effect;
  Steinberg::IPtr<vst3host::HostRunLoop> runLoop;
  // The SDK's host application does not count references.
  std::unique_ptr<vst3host::HostContext> host;
  Steinberg::IPtr<vst3host::ComponentHandler> handler;
  RecordingPlugin* plugin = nullptr;
};

}  // namespace test
