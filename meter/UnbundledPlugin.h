#pragma once
// The meter outside any bundle, for tools and tests that run it in-process: it has no resources
// folder and answers the data directory with an empty path instead of a warning.

#include "meter/Plugin.h"

namespace tamso {

class UnbundledPlugin : public Plugin {
 public:
  using Plugin::Plugin;

  void getPropertyInfo(unsigned id, plg::PropertyInfo& info) override;
  void getPropertyValue(unsigned id, void* data) override;
  const char* getBundleIdentifier() override { return nullptr; }
  const char* getResourcesPath() override { return ""; }
};

}  // namespace tamso
