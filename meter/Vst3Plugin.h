#pragma once
// The meter as the VST 3 bundle ships it: where its resources are.

#include "meter/Plugin.h"

class Vst3Plugin : public tamso::Plugin {
 public:
  // The identifier the bundle registers its module under when it is loaded.
  static constexpr const char* BUNDLE_IDENTIFIER = "com.halvern.tamso-zuva";

  const char* getBundleIdentifier() override { return BUNDLE_IDENTIFIER; }
  const char* getResourcesPath() override { return "Halvern TAMSO Zuva.vst3/Contents/Resources"; }
};
