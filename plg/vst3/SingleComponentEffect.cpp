#include "plg/vst3/SingleComponentEffect.h"

namespace Steinberg {
namespace Vst {

namespace {

AudioBus* busAt(const BusList& list, int32 index) {
  if (index < 0 || index >= static_cast<int32>(list.size())) {
    return nullptr;
  }
  return static_cast<AudioBus*>(list[static_cast<std::size_t>(index)].get());
}

AudioBus* addBus(BusList& list, const TChar* name, SpeakerArrangement arr) {
  auto* bus = new AudioBus(name, kMain, BusInfo::kDefaultActive, arr);
  list.emplace_back(bus, false);
  return bus;
}

}  // namespace

SingleComponentEffect::SingleComponentEffect() = default;

SingleComponentEffect::~SingleComponentEffect() = default;

tresult PLUGIN_API SingleComponentEffect::initialize(FUnknown* context) {
  return EditControllerEx1::initialize(context);
}

tresult PLUGIN_API SingleComponentEffect::terminate() {
  audioInputs_.clear();
  audioOutputs_.clear();
  return EditControllerEx1::terminate();
}

tresult PLUGIN_API SingleComponentEffect::getControllerClassId(TUID) {
  return kNotImplemented;
}

tresult PLUGIN_API SingleComponentEffect::setIoMode(IoMode) {
  return kNotImplemented;
}

BusList* SingleComponentEffect::getBusList(MediaType type, BusDirection dir) {
  if (type != kAudio) {
    return nullptr;
  }
  return dir == kInput ? &audioInputs_ : &audioOutputs_;
}

int32 PLUGIN_API SingleComponentEffect::getBusCount(MediaType type, BusDirection dir) {
  BusList* list = getBusList(type, dir);
  return list ? static_cast<int32>(list->size()) : 0;
}

tresult PLUGIN_API SingleComponentEffect::getBusInfo(MediaType type, BusDirection dir, int32 index,
                                                     BusInfo& info) {
  BusList* list = getBusList(type, dir);
  AudioBus* bus = list ? busAt(*list, index) : nullptr;
  if (!bus) {
    return kInvalidArgument;
  }
  info.mediaType = type;
  info.direction = dir;
  return bus->getInfo(info) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API SingleComponentEffect::getRoutingInfo(RoutingInfo&, RoutingInfo&) {
  return kNotImplemented;
}

tresult PLUGIN_API SingleComponentEffect::activateBus(MediaType type, BusDirection dir, int32 index,
                                                      TBool state) {
  BusList* list = getBusList(type, dir);
  AudioBus* bus = list ? busAt(*list, index) : nullptr;
  if (!bus) {
    return kInvalidArgument;
  }
  bus->setActive(state);
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::setActive(TBool) {
  return kResultOk;
}

tresult PLUGIN_API SingleComponentEffect::getBusArrangement(BusDirection dir, int32 index,
                                                            SpeakerArrangement& arr) {
  AudioBus* bus = dir == kInput ? getAudioInput(index) : getAudioOutput(index);
  if (!bus) {
    return kInvalidArgument;
  }
  arr = bus->getArrangement();
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::getParameterInfo(int32 paramIndex, ParameterInfo& info) {
  if (paramIndex < 0 || paramIndex >= parameters.getParameterCount()) {
    return kInvalidArgument;
  }
  return EditControllerEx1::getParameterInfo(paramIndex, info);
}

tresult PLUGIN_API SingleComponentEffect::getParamStringByValue(ParamID tag, ParamValue valueNormalized,
                                                                String128 string) {
  return string ? EditControllerEx1::getParamStringByValue(tag, valueNormalized, string) : kInvalidArgument;
}

tresult PLUGIN_API SingleComponentEffect::getParamValueByString(ParamID tag, TChar* string,
                                                                ParamValue& valueNormalized) {
  return string ? EditControllerEx1::getParamValueByString(tag, string, valueNormalized) : kInvalidArgument;
}

tresult PLUGIN_API SingleComponentEffect::getUnitInfo(int32 unitIndex, UnitInfo& info) {
  if (unitIndex < 0 || unitIndex >= getUnitCount()) {
    return kInvalidArgument;
  }
  return EditControllerEx1::getUnitInfo(unitIndex, info);
}

AudioBus* SingleComponentEffect::addAudioInput(const TChar* name, SpeakerArrangement arr) {
  return addBus(audioInputs_, name, arr);
}

AudioBus* SingleComponentEffect::addAudioOutput(const TChar* name, SpeakerArrangement arr) {
  return addBus(audioOutputs_, name, arr);
}

AudioBus* SingleComponentEffect::getAudioInput(int32 index) const {
  return busAt(audioInputs_, index);
}

AudioBus* SingleComponentEffect::getAudioOutput(int32 index) const {
  return busAt(audioOutputs_, index);
}

}  // namespace Vst
}  // namespace Steinberg
