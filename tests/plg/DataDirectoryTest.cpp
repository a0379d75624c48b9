#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "plg/DataDirectory.h"
#include "tests/plg/LogCapture.h"
#include "tools/vst3host/Module.h"
#include "util/Paths.h"

namespace plg {
namespace {

constexpr const char* kResources = "Halvern TAMSO Zuva.vst3/Contents/Resources";

TEST(DataDirectory, IsTheResourcesFolderBesideTheLoadedModule) {
  std::string error;
  auto module = vst3host::Module::load(ZUVA_BUNDLE_DIR, error);
  ASSERT_NE(module, nullptr) << error;
  util::register_module("test.data-directory", module->getSymbol("GetPluginFactory"));

  const std::string directory = find_data_directory("test.data-directory", kResources);
  char* bundle = realpath(ZUVA_BUNDLE_DIR, nullptr);
  ASSERT_NE(bundle, nullptr);
  const std::string bundlePath = bundle;
  std::free(bundle);
  const std::string parent = bundlePath.substr(0, bundlePath.rfind('/') + 1);
  EXPECT_EQ(directory, parent + kResources + "/");
  struct stat status {};
  ASSERT_EQ(stat(directory.c_str(), &status), 0) << directory;
  EXPECT_TRUE(S_ISDIR(status.st_mode));
}

struct FailureCase {
  const char* name;
  const char* identifier;
  std::vector<std::string> messages;
};

TEST(DataDirectory, FailuresSayWhatWasMissing) {
  // An address in this test program, which is no bundle.
  util::register_module("test.not-a-bundle", reinterpret_cast<const void*>(&find_data_directory));
  const FailureCase cases[] = {
      {"no identifier",
       nullptr,
       {"Plugin: Failed to get module name.", "Plugin: Failed to get module directory."}},
      {"unknown identifier",
       "test.unknown",
       {"Plugin: Failed to get module file name (test.unknown).", "Plugin: Failed to get module directory."}},
      {"not in a bundle",
       "test.not-a-bundle",
       {"Plugin: Failed to get module file name (test.not-a-bundle).",
        "Plugin: Failed to get module directory."}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::LogCapture log;
    EXPECT_EQ(find_data_directory(c.identifier, kResources), "");
    EXPECT_EQ(test::LogCapture::messages(), c.messages);
  }
}

}  // namespace
}  // namespace plg
