#pragma once
// The host application a test host hands to initialize: the SDK's, answering for the host's
// run loop as well when it is given one (hosts differ: some offer it there, some only on a
// view's frame, headless ones not at all).
//
// Threads: the host's UI thread.

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "tools/vst3host/HostRunLoop.h"

namespace vst3host {

class HostContext : public Steinberg::Vst::HostApplication {
 public:
  // `runLoop` may be null; otherwise it must outlive the context.
  explicit HostContext(HostRunLoop* runLoop) : runLoop_(runLoop) {}

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;

 private:
  HostRunLoop* runLoop_;
};

}  // namespace vst3host
