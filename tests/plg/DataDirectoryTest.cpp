#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plg/DataDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/util/InstalledProbe.h"
#include "tests/util/TempDir.h"
#include "util/Paths.h"

namespace plg {
namespace {

constexpr const char* kResources = "Probe.vst3/Contents/Resources";

TEST(DataDirectory, IsTheResourcesFolderBesideTheLoadedModule) {
  test::TempDir dir;
  test::InstalledProbe probe(dir, "Probe.vst3/Contents/x86_64-linux/Probe.so", "test.data-directory");
  const std::string root = std::filesystem::canonical(dir.root()).string();
  EXPECT_EQ(find_data_directory("test.data-directory", kResources), root + "/" + kResources + "/");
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
    EXPECT_EQ(log.messages(), c.messages);
  }
}

}  // namespace
}  // namespace plg
