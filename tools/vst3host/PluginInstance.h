#pragma once
// One instance of a module's audio effect, created and initialised as a host does: a host
// application as context (offering a HostRunLoop, unless the caller asks for a host without one),
// the edit controller (the component itself for single-component effects, else the controller
// class), and a ComponentHandler that records edits.
// Destruction terminates the instance.
//
// Threads: one host thread at a time; process() may run on another while nothing else runs.

#include <memory>
#include <string>
#include <vector>

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstunits.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostRunLoop.h"

namespace Steinberg::Vst {
class HostApplication;
}

namespace vst3host {

class Module;

class PluginInstance {
 public:
  // The first class of category "Audio Module Class"; null with a reason in `error`.
  static std::unique_ptr<PluginInstance> create(const Module& module, std::string& error,
                                                bool offerRunLoop = true);
  ~PluginInstance();
  PluginInstance(const PluginInstance&) = delete;
  PluginInstance& operator=(const PluginInstance&) = delete;

  Steinberg::Vst::IComponent* getComponent() const { return component_; }
  Steinberg::Vst::IAudioProcessor* getProcessor() const { return processor_; }
  Steinberg::Vst::IEditController* getController() const { return controller_; }
  // Null when the controller does not describe units and program lists.
  Steinberg::Vst::IUnitInfo* getUnitInfo() const { return unitInfo_; }
  ComponentHandler& getHandler() const { return *handler_; }
  // Null for a host without a run loop.
  HostRunLoop* getRunLoop() const { return runLoop_; }

  // One input and one output bus.
  Steinberg::tresult setBusArrangements(Steinberg::Vst::SpeakerArrangement input,
                                        Steinberg::Vst::SpeakerArrangement output);
  Steinberg::Vst::SpeakerArrangement getBusArrangement(Steinberg::Vst::BusDirection direction);
  Steinberg::tresult setupProcessing(double sampleRate, Steinberg::int32 maxBlockSize,
                                     Steinberg::int32 symbolicSampleSize = Steinberg::Vst::kSample32);
  // The component's saved state; false when getState fails.
  bool getState(std::vector<char>& state);
  Steinberg::tresult setState(const std::vector<char>& state);
  // The edit controller's parameter `id` as a plain value.
  double getPlainValue(Steinberg::Vst::ParamID id);

 private:
  PluginInstance() = default;

  // The SDK's host application does not count references; it lives as long as the instance.
  std::unique_ptr<Steinberg::Vst::HostApplication> hostContext_;
  Steinberg::IPtr<HostRunLoop> runLoop_;
  Steinberg::IPtr<ComponentHandler> handler_;
  Steinberg::IPtr<Steinberg::Vst::IComponent> component_;
  Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor_;
  Steinberg::IPtr<Steinberg::Vst::IEditController> controller_;
  Steinberg::IPtr<Steinberg::Vst::IUnitInfo> unitInfo_;
  bool separateController_ = false;
};

}  // namespace vst3host
