#pragma once
// The editor view a VST 3 host gets from createView("editor"): BaseVstView bound to
// IPlugView on Linux. The host's parent is an X window ("X11EmbedWindowID"); the toolkit is
// driven from the host's Linux run loop, found on the view's frame, else on the factory's
// host context, else on the context the instance was initialised with. While attached, the
// view keeps a 16 ms timer and a handler for the toolkit's X connection registered there.
//
// Content scale: the host's factory (IPlugViewContentScaleSupport) becomes the panel's
// backing scale, so the editor draws at the screen's density, and every size the view gives
// the host is in pixels at that scale.
//
// Known limits: without a run loop from the host the editor cannot open. The host cannot
// resize the editor (canResize is false); the frame is not counted, as the SDK has it.
//
// Thread contract: every call on the host's UI thread, which must be the toolkit's run-loop
// thread; the calls run documents and scripts synchronously and lock nothing.

#include "base/source/fobject.h"
#include "plg/view/BaseVstView.h"
#include "plg/vst3/HostEventDriver.h"
#include "plg/vst3/HostTimer.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

namespace plg {

class Vst3View : public Steinberg::FObject,
                 public Steinberg::IPlugView,
                 public BaseVstView,
                 public Steinberg::IPlugViewContentScaleSupport {
 public:
  // `hostContext` is what the host gave the instance's initialize (may be null); it is held.
  Vst3View(ControllerDelegate* delegate, ViewFactory* viewFactory, Steinberg::FUnknown* hostContext);
  ~Vst3View() override;

  // IPlugView
  Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
  Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
  Steinberg::tresult PLUGIN_API removed() override;
  Steinberg::tresult PLUGIN_API onWheel(float distance) override;
  // kResultTrue only for a key the editor consumed, so that the host keeps its shortcuts.
  Steinberg::tresult PLUGIN_API onKeyDown(Steinberg::char16 key, Steinberg::int16 keyCode,
                                          Steinberg::int16 modifiers) override;
  Steinberg::tresult PLUGIN_API onKeyUp(Steinberg::char16 key, Steinberg::int16 keyCode,
                                        Steinberg::int16 modifiers) override;
  Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override;
  Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;
  Steinberg::tresult PLUGIN_API onFocus(Steinberg::TBool state) override;
  Steinberg::tresult PLUGIN_API setFrame(Steinberg::IPlugFrame* frame) override;
  Steinberg::tresult PLUGIN_API canResize() override;
  Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;

  // IPlugViewContentScaleSupport: false for a factor that is not positive and finite.
  Steinberg::tresult PLUGIN_API setContentScaleFactor(ScaleFactor factor) override;

  OBJ_METHODS(Vst3View, FObject)
  DEFINE_INTERFACES
  DEF_INTERFACE(Steinberg::IPlugView)
  DEF_INTERFACE(Steinberg::IPlugViewContentScaleSupport)
  END_DEFINE_INTERFACES(FObject)
  REFCOUNT_METHODS(FObject)

 protected:
  // Through the frame's resizeView; nothing without a frame.
  void resize(int width, int height) override;

 private:
  void stopHostLoop();

  Steinberg::IPlugFrame* frame_ = nullptr;
  Steinberg::IPtr<Steinberg::FUnknown> hostContext_;
  Steinberg::IPtr<HostTimer> timer_;
  Steinberg::IPtr<HostEventDriver> events_;
};

}  // namespace plg
