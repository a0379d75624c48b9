#pragma once
// A private interface of the effects this project builds, asked for with queryInterface on the
// edit controller: a host of ours in the same process (the zuva tool) reads and sets the plug-in's
// properties through the controller delegate it gives, as the plug-in's own editor does. Other
// hosts never ask for it.

#include "pluginterfaces/base/funknown.h"

namespace plg {

class ControllerDelegate;

class IControllerAccess : public Steinberg::FUnknown {
 public:
  // The effect's own; valid while the effect is initialised.
  virtual ControllerDelegate* PLUGIN_API getDelegate() = 0;
};

DECLARE_CLASS_IID(IControllerAccess, 0x5A55AC01, 0x4C1E4B7A, 0x9D2C6E31, 0x0B7F2A94)

}  // namespace plg
