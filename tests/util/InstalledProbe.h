#pragma once
// The probe module (tests/util/ProbeModule.cpp) copied to a path under a temporary root, as a
// bundle would be installed, loaded and registered under an identifier; unloaded again at the
// end. The test target defines ZUVA_PROBE_MODULE as the built module's path.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/util/TempDir.h"
#include "util/Paths.h"

namespace test {

class InstalledProbe {
 public:
  InstalledProbe(const TempDir& dir, const std::string& relative, const char* identifier) {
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
  InstalledProbe(const InstalledProbe&) = delete;
  InstalledProbe& operator=(const InstalledProbe&) = delete;

 private:
  void* handle_ = nullptr;
};

}  // namespace test
