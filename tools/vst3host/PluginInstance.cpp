#include "tools/vst3host/PluginInstance.h"

#include <cstring>

#include "public.sdk/source/common/memorystream.h"
#include "tools/vst3host/HostContext.h"
#include "tools/vst3host/Module.h"

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

template <typename Interface>
IPtr<Interface> create(IPluginFactory* factory, const TUID cid) {
  Interface* object = nullptr;
  if (factory->createInstance(cid, Interface::iid, reinterpret_cast<void**>(&object)) != kResultOk) {
    return nullptr;
  }
  return owned(object);
}

}  // namespace

std::unique_ptr<PluginInstance> PluginInstance::create(const Module& module, std::string& error,
                                                       bool offerRunLoop) {
  IPluginFactory* factory = module.getFactory();
  PClassInfo info;
  int32 index = 0;
  const int32 count = factory->countClasses();
  for (; index < count; ++index) {
    if (factory->getClassInfo(index, &info) == kResultOk &&
        std::strcmp(info.category, kVstAudioEffectClass) == 0) {
      break;
    }
  }
  if (index == count) {
    error = "no audio effect class";
    return nullptr;
  }
  std::unique_ptr<PluginInstance> instance(new PluginInstance);
  if (offerRunLoop) {
    instance->runLoop_ = owned(new HostRunLoop);
  }
  instance->hostContext_ = std::make_unique<HostContext>(instance->runLoop_);
  instance->handler_ = owned(new ComponentHandler);
  instance->component_ = vst3host::create<IComponent>(factory, info.cid);
  if (!instance->component_) {
    error = "cannot create the component";
    return nullptr;
  }
  if (instance->component_->initialize(instance->hostContext_.get()) != kResultOk) {
    instance->component_ = nullptr;
    error = "the component does not initialise";
    return nullptr;
  }
  instance->processor_ = FUnknownPtr<IAudioProcessor>(instance->component_);
  instance->controller_ = FUnknownPtr<IEditController>(instance->component_);
  if (!instance->controller_) {
    TUID controllerId;
    if (instance->component_->getControllerClassId(controllerId) == kResultOk) {
      instance->controller_ = vst3host::create<IEditController>(factory, controllerId);
    }
    if (!instance->controller_ ||
        instance->controller_->initialize(instance->hostContext_.get()) != kResultOk) {
      instance->controller_ = nullptr;
      error = "no edit controller";
      return nullptr;
    }
    instance->separateController_ = true;
  }
  if (!instance->processor_) {
    error = "the component is no audio processor";
    return nullptr;
  }
  instance->unitInfo_ = FUnknownPtr<IUnitInfo>(instance->controller_);
  instance->controller_->setComponentHandler(instance->handler_);
  return instance;
}

PluginInstance::~PluginInstance() {
  if (controller_) {
    controller_->setComponentHandler(nullptr);
    if (separateController_) {
      controller_->terminate();
    }
  }
  unitInfo_ = nullptr;
  controller_ = nullptr;
  processor_ = nullptr;
  if (component_) {
    component_->terminate();
  }
}

tresult PluginInstance::setBusArrangements(SpeakerArrangement input, SpeakerArrangement output) {
  return processor_->setBusArrangements(&input, 1, &output, 1);
}

SpeakerArrangement PluginInstance::getBusArrangement(BusDirection direction) {
  SpeakerArrangement arrangement = 0;
  processor_->getBusArrangement(direction, 0, arrangement);
  return arrangement;
}

tresult PluginInstance::setupProcessing(double sampleRate, int32 maxBlockSize, int32 symbolicSampleSize) {
  ProcessSetup setup{kRealtime, symbolicSampleSize, maxBlockSize, sampleRate};
  return processor_->setupProcessing(setup);
}

bool PluginInstance::getState(std::vector<char>& state) {
  auto stream = owned(new MemoryStream);
  if (component_->getState(stream) != kResultOk) {
    return false;
  }
  state.assign(stream->getData(), stream->getData() + stream->getSize());
  return true;
}

tresult PluginInstance::setState(const std::vector<char>& state) {
  auto stream = owned(new MemoryStream);
  int32 written = 0;
  stream->write(const_cast<char*>(state.data()), static_cast<int32>(state.size()), &written);
  stream->seek(0, IBStream::kIBSeekSet, nullptr);
  return component_->setState(stream);
}

double PluginInstance::getPlainValue(ParamID id) {
  return controller_->normalizedParamToPlain(id, controller_->getParamNormalized(id));
}

}  // namespace vst3host
