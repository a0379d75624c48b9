#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/util/TakeString.h"
#include "tests/util/TempDir.h"
#include "util/Paths.h"

namespace {

using test::take;

// Copies the probe module to `relative` under a temporary root, loads it and registers it.
class InstalledProbe {
 public:
  InstalledProbe(const test::TempDir& dir, const std::string& relative, const char* identifier) {
    std::filesystem::path target = dir.path(relative);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(ZUVA_PROBE_MODULE, target);
    handle_ = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle_, nullptr) << dlerror();
    if (handle_) {
      util::register_module(identifier, dlsym(handle_, "zuva_probe_symbol"));
    }
  }
  ~InstalledProbe() {
    if (handle_) {
      dlclose(handle_);
    }
  }

 private:
  void* handle_ = nullptr;
};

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
