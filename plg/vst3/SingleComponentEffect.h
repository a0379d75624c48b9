#pragma once
// A VST 3 effect that is its own edit controller: one object answers IComponent,
// IAudioProcessor, IProcessContextRequirements and the edit-controller and unit interfaces,
// so parameter objects and the processor live side by side. Debian's copy of the SDK lacks
// this class; this one is built on the SDK's EditControllerEx1 and bus classes. It keeps the
// audio buses; processing, with everything else IAudioProcessor asks, is the derived effect's.
//
// It also checks the arguments that the SDK's base classes would take on trust (indexes
// that would throw out of std::vector::at, null strings), since nothing may throw to a host.

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/vstbus.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Steinberg {
namespace Vst {

namespace detail {

// IEditController and IComponent both declare getState and setState with one signature.
// These two bases give each interface its own pair: the controller's state stays empty, and
// the component's goes to loadComponentState and saveComponentState.
class EmptyControllerState : public EditControllerEx1 {
 public:
  tresult PLUGIN_API setState(IBStream*) final { return kResultOk; }
  tresult PLUGIN_API getState(IBStream*) final { return kResultOk; }
};

class ComponentState : public IComponent {
 public:
  tresult PLUGIN_API setState(IBStream* state) final { return loadComponentState(state); }
  tresult PLUGIN_API getState(IBStream* state) final { return saveComponentState(state); }

 protected:
  virtual tresult loadComponentState(IBStream* state) = 0;
  virtual tresult saveComponentState(IBStream* state) = 0;
};

}  // namespace detail

class SingleComponentEffect : public detail::EmptyControllerState,
                              public detail::ComponentState,
                              public IAudioProcessor,
                              public IProcessContextRequirements {
 public:
  SingleComponentEffect();
  ~SingleComponentEffect() override;

  // IPluginBase, which the component and the controller side each inherit: one pair serves both.
  tresult PLUGIN_API initialize(FUnknown* context) override;
  tresult PLUGIN_API terminate() override;

  // IComponent
  tresult PLUGIN_API getControllerClassId(TUID classId) override;
  tresult PLUGIN_API setIoMode(IoMode mode) override;
  int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) override;
  tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& info) override;
  tresult PLUGIN_API getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) override;
  tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
  tresult PLUGIN_API setActive(TBool state) override;

  // IAudioProcessor: the buses' arrangements. The effect answers the rest.
  tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) override;

  // IEditController and IUnitInfo, with their arguments checked
  tresult PLUGIN_API getParameterInfo(int32 paramIndex, ParameterInfo& info) override;
  tresult PLUGIN_API getParamStringByValue(ParamID tag, ParamValue valueNormalized,
                                           String128 string) override;
  tresult PLUGIN_API getParamValueByString(ParamID tag, TChar* string, ParamValue& valueNormalized) override;
  tresult PLUGIN_API getUnitInfo(int32 unitIndex, UnitInfo& info) override;

  OBJ_METHODS(SingleComponentEffect, EditControllerEx1)
  DEFINE_INTERFACES
  DEF_INTERFACE(IComponent)
  DEF_INTERFACE(IAudioProcessor)
  DEF_INTERFACE(IProcessContextRequirements)
  END_DEFINE_INTERFACES(EditControllerEx1)
  REFCOUNT_METHODS(EditControllerEx1)

 protected:
  AudioBus* addAudioInput(const TChar* name, SpeakerArrangement arr);
  AudioBus* addAudioOutput(const TChar* name, SpeakerArrangement arr);
  AudioBus* getAudioInput(int32 index) const;
  AudioBus* getAudioOutput(int32 index) const;

 private:
  BusList* getBusList(MediaType type, BusDirection dir);

  BusList audioInputs_{kAudio, kInput};
  BusList audioOutputs_{kAudio, kOutput};
};

}  // namespace Vst
}  // namespace Steinberg
