#pragma once
// The controller delegate of an effect this project built, through its private
// plg::IControllerAccess; null for any other plug-in.

#include "plg/vst3/IControllerAccess.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

namespace vst3host {

inline plg::ControllerDelegate* controller_delegate_of(Steinberg::Vst::IEditController* controller) {
  plg::IControllerAccess* access = nullptr;
  if (controller == nullptr ||
      controller->queryInterface(plg::IControllerAccess_iid, reinterpret_cast<void**>(&access)) !=
          Steinberg::kResultOk ||
      access == nullptr) {
    return nullptr;
  }
  plg::ControllerDelegate* delegate = access->getDelegate();
  access->release();
  return delegate;
}

}  // namespace vst3host
