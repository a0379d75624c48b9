#include <gtest/gtest.h>

#include <string>

#include "tools/vst3host/Module.h"

namespace vst3host {
namespace {

TEST(Module, FindsTheSharedObjectInsideTheBundle) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b/Some Plug.vst3", "/a/b/Some Plug.vst3/Contents/x86_64-linux/Some Plug.so"},
      {"/a/b/Some Plug.vst3/", "/a/b/Some Plug.vst3/Contents/x86_64-linux/Some Plug.so"},
      {"Relative.vst3", "Relative.vst3/Contents/x86_64-linux/Relative.so"},
      {"/a/NoSuffix", "/a/NoSuffix/Contents/x86_64-linux/NoSuffix.so"},
  };
  for (const auto& [bundle, expected] : cases) {
    EXPECT_EQ(module_path_of(bundle), expected) << bundle;
  }
}

TEST(Module, AMissingBundleGivesAReason) {
  std::string error;
  EXPECT_EQ(Module::load("/nonexistent/Missing.vst3", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/Missing.vst3/Contents/x86_64-linux/Missing.so"), std::string::npos)
      << error;
}

TEST(Module, ALibraryWithoutEntryPointsIsRefused) {
  // libm sits in no bundle, so point at a fake bundle whose shared object is libm.
  const std::string root = testing::TempDir() + "vst3host-module-test";
  const std::string bundle = root + "/libm.vst3";
  const std::string contents = bundle + "/Contents/x86_64-linux";
  ASSERT_EQ(std::system(("mkdir -p '" + contents + "' && ln -sf /lib/x86_64-linux-gnu/libm.so.6 '" +
                         contents + "/libm.so'")
                            .c_str()),
            0);
  std::string error;
  EXPECT_EQ(Module::load(bundle, error), nullptr);
  EXPECT_NE(error.find("lacks ModuleEntry or GetPluginFactory"), std::string::npos) << error;
  std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
}  // namespace vst3host
