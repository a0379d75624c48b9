#pragma once
// The meter's editor as the bundle ships it: the meter's view factory, which reads
// "interface.xml" from the resources folder of the bundle named here.
//
// Thread contract: the host's UI thread only, as plg::ViewFactory.

#include "meter/Vst3Plugin.h"
#include "meter/viewfactory/ViewFactory.h"

class Vst3ViewFactory : public tamso::ViewFactory {
 public:
  const char* getBundleIdentifier() const { return Vst3Plugin::BUNDLE_IDENTIFIER; }

 protected:
  ~Vst3ViewFactory() override = default;
};
