#include "tools/vst3host/HostContext.h"

namespace vst3host {

using namespace Steinberg;

tresult PLUGIN_API HostContext::queryInterface(const TUID iid, void** obj) {
  if (runLoop_ && FUnknownPrivate::iidEqual(iid, Linux::IRunLoop::iid)) {
    runLoop_->addRef();
    *obj = static_cast<Linux::IRunLoop*>(runLoop_);
    return kResultOk;
  }
  return HostApplication::queryInterface(iid, obj);
}

}  // namespace vst3host
