#pragma once
// An initialised VST 3 adapter around RecordingPlugin, driven in-process as a host would.

#include <gtest/gtest.h>

#include <memory>

#include "plg/vst3/Vst3Plugin.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "tests/plg/vst3/RecordingPlugin.h"
#include "tools/vst3host/ComponentHandler.h"

namespace test {

class AdapterFixture : public testing::Test {
 protected:
  using Adapter = plg::Vst3Plugin<RecordingPlugin>;

  void SetUp() override {
    effect = Steinberg::owned(new Adapter);
    host = std::make_unique<Steinberg::Vst::HostApplication>();
    handler = Steinberg::owned(new vst3host::ComponentHandler);
    ASSERT_EQ(effect->initialize(host.get()), Steinberg::kResultOk);
    effect->setComponentHandler(handler);
    plugin = RecordingPlugin::latest;
    ASSERT_NE(plugin, nullptr);
  }

  void TearDown() override { effect->terminate(); }

  Steinberg::Vst::IComponent* component() const { return effect; }
  Steinberg::Vst::IAudioProcessor* processor() const { return effect; }

  Steinberg::IPtr<Adapter> effect;
  // The SDK's host application does not count references.
  std::unique_ptr<Steinberg::Vst::HostApplication> host;
  Steinberg::IPtr<vst3host::ComponentHandler> handler;
  RecordingPlugin* plugin = nullptr;
};

}  // namespace test
