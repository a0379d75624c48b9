#include "tools/vst3host/PlugFrame.h"

namespace vst3host {

using namespace Steinberg;

PlugFrame::PlugFrame(HostRunLoop* runLoop) : runLoop_(runLoop) {
  FUNKNOWN_CTOR;
}

PlugFrame::~PlugFrame() {
  FUNKNOWN_DTOR;
}

tresult PLUGIN_API PlugFrame::resizeView(IPlugView* view, ViewRect* newSize) {
  if (view == nullptr || newSize == nullptr) {
    return kInvalidArgument;
  }
  resizes_.push_back(*newSize);
  view->onSize(newSize);
  return kResultOk;
}

tresult PLUGIN_API PlugFrame::queryInterface(const TUID iid, void** obj) {
  if (runLoop_ && FUnknownPrivate::iidEqual(iid, Linux::IRunLoop::iid)) {
    runLoop_->addRef();
    *obj = static_cast<Linux::IRunLoop*>(runLoop_);
    return kResultOk;
  }
  QUERY_INTERFACE(iid, obj, FUnknown::iid, IPlugFrame)
  QUERY_INTERFACE(iid, obj, IPlugFrame::iid, IPlugFrame)
  *obj = nullptr;
  return kNoInterface;
}

// Last: the formatter reads the code after these semicolon-less macros as their continuation.
IMPLEMENT_REFCOUNT(PlugFrame)

}  // namespace vst3host
