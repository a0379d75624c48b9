#pragma once
// The controller delegate of a plug-in in the same process with no host in between (a tool that
// measures files, a test): parameters are the plain values in the caller's list, kept within each
// parameter's range, and properties pass the same size checks as in a host binding.
//
// Threads: the thread that reads and writes through it owns the value list; the plug-in may process
// on another thread as long as no parameter is written meanwhile.

#include "plg/ParameterList.h"
#include "plg/Plugin.h"
#include "plg/controller/ControllerDelegate.h"

namespace plg {

class DirectControllerDelegate : public ControllerDelegate {
 public:
  // Neither is owned; both outlive every use of the delegate.
  DirectControllerDelegate(Plugin<double>& plugin, ParameterList& values)
      : plugin_(plugin), values_(values) {}

  bool getParameterValue(unsigned index, double* value) override;
  bool getPropertyValue(unsigned id, void* data, unsigned* nBytes) override;
  // Clamps to the parameter's range and tells the plug-in; NaN and indexes past the list change
  // nothing.
  void setParameterValue(unsigned index, double value) override;
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) override;

 private:
  Plugin<double>& plugin_;
  ParameterList& values_;
};

}  // namespace plg
