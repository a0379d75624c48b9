#pragma once
// The host's side of parameter edits and restarts: records what the plug-in reports.
//
// Threads: the thread the plug-in calls on (the main thread for edits and restarts).

#include <vector>

#include "pluginterfaces/vst/ivsteditcontroller.h"

namespace vst3host {

class ComponentHandler : public Steinberg::Vst::IComponentHandler {
 public:
  enum class EditKind { Begin, Perform, End };

  struct Edit {
    EditKind kind;
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::ParamValue value;  // the normalised value of a Perform; 0 otherwise
  };

  ComponentHandler();
  virtual ~ComponentHandler();

  const std::vector<Edit>& getEdits() const { return edits_; }
  // The flags of every restartComponent call, in order.
  const std::vector<Steinberg::int32>& getRestarts() const { return restarts_; }
  void clear();

  Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
  Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                            Steinberg::Vst::ParamValue value) override;
  Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
  Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;

  DECLARE_FUNKNOWN_METHODS

 private:
  std::vector<Edit> edits_;
  std::vector<Steinberg::int32> restarts_;
};

}  // namespace vst3host
