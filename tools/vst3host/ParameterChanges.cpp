#include "tools/vst3host/ParameterChanges.h"

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

ParamValueQueue::ParamValueQueue(int32 capacity) : points_(static_cast<std::size_t>(capacity)) {
  FUNKNOWN_CTOR;
}

ParamValueQueue::~ParamValueQueue() {
  FUNKNOWN_DTOR;
}

void ParamValueQueue::reset(ParamID id) {
  id_ = id;
  count_ = 0;
}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value) {
  if (index < 0 || index >= count_) {
    return kInvalidArgument;
  }
  sampleOffset = points_[static_cast<std::size_t>(index)].offset;
  value = points_[static_cast<std::size_t>(index)].value;
  return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index) {
  if (count_ >= static_cast<int32>(points_.size())) {
    return kResultFalse;
  }
  points_[static_cast<std::size_t>(count_)] = {sampleOffset, value};
  index = count_++;
  return kResultOk;
}

ParameterChanges::ParameterChanges(int32 maxParameters, int32 maxPoints) {
  FUNKNOWN_CTOR
  for (int32 i = 0; i < maxParameters; ++i) {
    queues_.push_back(std::make_unique<ParamValueQueue>(maxPoints));
  }
}

ParameterChanges::~ParameterChanges() {
  FUNKNOWN_DTOR;
}

bool ParameterChanges::addChange(ParamID id, ParamValue value, int32 sampleOffset) {
  int32 index = 0;
  IParamValueQueue* queue = addParameterData(id, index);
  int32 pointIndex = 0;
  return queue && queue->addPoint(sampleOffset, value, pointIndex) == kResultOk;
}

ParamValueQueue* ParameterChanges::find(ParamID id) const {
  for (int32 i = 0; i < count_; ++i) {
    if (queues_[static_cast<std::size_t>(i)]->getParameterId() == id) {
      return queues_[static_cast<std::size_t>(i)].get();
    }
  }
  return nullptr;
}

void ParameterChanges::clear() {
  count_ = 0;
}

IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index) {
  if (index < 0 || index >= count_) {
    return nullptr;
  }
  return queues_[static_cast<std::size_t>(index)].get();
}

IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const ParamID& id, int32& index) {
  for (int32 i = 0; i < count_; ++i) {
    if (queues_[static_cast<std::size_t>(i)]->getParameterId() == id) {
      index = i;
      return queues_[static_cast<std::size_t>(i)].get();
    }
  }
  if (count_ >= static_cast<int32>(queues_.size())) {
    return nullptr;
  }
  ParamValueQueue* queue = queues_[static_cast<std::size_t>(count_)].get();
  queue->reset(id);
  index = count_++;
  return queue;
}

// Last: the formatter reads the code after these semicolon-less macros as their continuation.
IMPLEMENT_FUNKNOWN_METHODS(ParamValueQueue, IParamValueQueue, IParamValueQueue::iid)
IMPLEMENT_FUNKNOWN_METHODS(ParameterChanges, IParameterChanges, IParameterChanges::iid)

}  // namespace vst3host
