#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/util/InstalledProbe.h"
#include "tests/util/TakeString.h"
#include "tests/util/TempDir.h"
#include "util/Paths.h"

namespace {

using test::InstalledProbe;
using test::take;

TEST(ModulePath, BundleDirectoryOfARegisteredModule) {
  test::TempDir dir;
  const std::string root = std::filesystem::canonical(dir.root()).string();
  InstalledProbe bundle(dir, "Probe.vst3/Contents/x86_64-linux/Probe.so", "org.zuva.probe");
  InstalledProbe misnamed(dir, "Other.vst3/Contents/x86_64-linux/Wrong.so", "org.zuva.misnamed");
  InstalledProbe loose(dir, "lib/Loose.so", "org.zuva.loose");
  EXPECT_EQ(take(util::get_module_file_name("org.zuva.probe")), root + "/Probe.vst3");
  EXPECT_EQ(take(util::get_module_file_name("org.zuva.misnamed")), std::nullopt);
  EXPECT_EQ(take(util::get_module_file_name("org.zuva.loose")), std::nullopt);
  EXPECT_EQ(take(util::get_module_file_name("org.zuva.unknown")), std::nullopt);
}

}  // namespace
