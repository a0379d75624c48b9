#pragma once
// The built bundle, loaded once per test program through the test host, and a fresh
// instance of its effect for each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tools/vst3host/Module.h"
#include "tools/vst3host/PluginInstance.h"

namespace test {

class BundleFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    module() = vst3host::Module::load(ZUVA_BUNDLE_DIR, error);
    ASSERT_NE(module(), nullptr) << error;
  }
  static void TearDownTestSuite() { module().reset(); }

  void SetUp() override {
    ASSERT_NE(module(), nullptr);
    std::string error;
    instance = vst3host::PluginInstance::create(*module(), error);
    ASSERT_NE(instance, nullptr) << error;
  }
  void TearDown() override { instance.reset(); }

  static std::unique_ptr<vst3host::Module>& module() {
    static std::unique_ptr<vst3host::Module> loaded;
    return loaded;
  }

  Steinberg::Vst::IEditController* controller() const { return instance->getController(); }
  Steinberg::Vst::IAudioProcessor* processor() const { return instance->getProcessor(); }
  Steinberg::Vst::IComponent* component() const { return instance->getComponent(); }

  std::unique_ptr<vst3host::PluginInstance> instance;
};

}  // namespace test
