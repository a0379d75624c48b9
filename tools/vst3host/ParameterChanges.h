#pragma once
// Parameter changes for one processing block, in both directions. All storage is made at
// construction, so a plug-in adding output changes from its audio thread never makes this
// allocate; past the capacity, addParameterData and addPoint fail.
//
// These objects may live on the stack: the plug-in uses them only during process().

#include <memory>
#include <vector>

#include "pluginterfaces/vst/ivstparameterchanges.h"

namespace vst3host {

class ParamValueQueue : public Steinberg::Vst::IParamValueQueue {
 public:
  explicit ParamValueQueue(Steinberg::int32 capacity);
  virtual ~ParamValueQueue();

  void reset(Steinberg::Vst::ParamID id);

  Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id_; }
  Steinberg::int32 PLUGIN_API getPointCount() override { return count_; }
  Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                         Steinberg::Vst::ParamValue& value) override;
  Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                         Steinberg::int32& index) override;

  DECLARE_FUNKNOWN_METHODS

 private:
  struct Point {
    Steinberg::int32 offset;
    Steinberg::Vst::ParamValue value;
  };

  Steinberg::Vst::ParamID id_ = 0;
  std::vector<Point> points_;
  Steinberg::int32 count_ = 0;
};

class ParameterChanges : public Steinberg::Vst::IParameterChanges {
 public:
  explicit ParameterChanges(Steinberg::int32 maxParameters = 64, Steinberg::int32 maxPoints = 16);
  virtual ~ParameterChanges();

  // Adds one point for `id` (the queue is made on first use); false past the capacity.
  bool addChange(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value,
                 Steinberg::int32 sampleOffset = 0);
  // The queue for `id`, or null.
  ParamValueQueue* find(Steinberg::Vst::ParamID id) const;
  // Empties every queue for the next block.
  void clear();

  Steinberg::int32 PLUGIN_API getParameterCount() override { return count_; }
  Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
  Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                Steinberg::int32& index) override;

  DECLARE_FUNKNOWN_METHODS

 private:
  std::vector<std::unique_ptr<ParamValueQueue>> queues_;
  Steinberg::int32 count_ = 0;
};

}  // namespace vst3host
