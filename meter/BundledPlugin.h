#pragma once
// The meter as the VST 3 bundle ships it: where its resources are. Its counterpart for tools
// and tests that run the meter in-process is UnbundledPlugin.

#include "meter/Plugin.h"

namespace tamso {

class BundledPlugin : public Plugin {
 public:
  // The identifier the bundle registers its module under when it is loaded.
  static constexpr const char* BUNDLE_IDENTIFIER = "com.halvern.tamso-zuva";

  const char* getBundleIdentifier() override { return BUNDLE_IDENTIFIER; }
  const char* getResourcesPath() override { return "Halvern TAMSO Zuva.vst3/Contents/Resources"; }
};

}  // namespace tamso
