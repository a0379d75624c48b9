#pragma once
// The meter's editor as the bundle ships it: the meter's view factory, which reads
// "interface.xml" from the resources folder of the bundle named here.
//
// Thread contract: the host's UI thread only, as plg::ViewFactory.

#include "meter/BundledPlugin.h"
#include "meter/viewfactory/ViewFactory.h"

namespace tamso {

class BundledViewFactory : public ViewFactory {
 public:
  const char* getBundleIdentifier() const { return BundledPlugin::BUNDLE_IDENTIFIER; }

 protected:
  ~BundledViewFactory() override = default;
};

}  // namespace tamso
