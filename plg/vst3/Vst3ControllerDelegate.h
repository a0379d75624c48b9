#pragma once
// The controller delegate of a VST 3 instance: parameter index i is host parameter i + 1024,
// and parameter edits reach the host as complete begin/perform/end gestures.
//
// The adapter owns the delegate and outlives the editors that share it; it detaches the
// delegate when it goes, so that a holder left behind gets failures, not a dangling adapter.
//
// Threads: the UI thread only.

#include "plg/controller/ControllerDelegate.h"

namespace plg {

class Vst3Effect;

class Vst3ControllerDelegate : public ControllerDelegate {
 public:
  explicit Vst3ControllerDelegate(Vst3Effect* effect) : effect_(effect) {}

  bool getParameterValue(unsigned index, double* value) override;
  bool getPropertyValue(unsigned id, void* data, unsigned* nBytes) override;
  void setParameterValue(unsigned index, double value) override;
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override;

  void detach() { effect_ = nullptr; }

 private:
  Vst3Effect* effect_;
};

}  // namespace plg
