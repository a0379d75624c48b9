#pragma once
// The host's side of an editor view: an IPlugFrame that records every resizeView and, as a
// host must, answers it with the view's onSize. When given a run loop it also answers for
// Linux::IRunLoop, as hosts that offer theirs on the frame do.
//
// Threads: the host's UI thread only.

#include <vector>

#include "pluginterfaces/gui/iplugview.h"
#include "tools/vst3host/HostRunLoop.h"

namespace vst3host {

class PlugFrame : public Steinberg::IPlugFrame {
 public:
  // `runLoop` may be null; otherwise it must outlive the frame.
  explicit PlugFrame(HostRunLoop* runLoop);
  virtual ~PlugFrame();

  // Every size asked for, in order.
  const std::vector<Steinberg::ViewRect>& getResizes() const { return resizes_; }
  void clear() { resizes_.clear(); }

  Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;

  DECLARE_FUNKNOWN_METHODS

 private:
  HostRunLoop* runLoop_;
  std::vector<Steinberg::ViewRect> resizes_;
};

}  // namespace vst3host
