#pragma once
// The editor side's one way into a plug-in: read and write parameters (by index, plain
// values) and properties (opaque blocks by identifier). Each host binding implements it.
//
// Threads: the UI thread only. Calls are synchronous and take no lock.

#include "util/RefCount.h"

namespace plg {

class ControllerDelegate : public util::RefCount {
 public:
  // Stores the plain value of parameter `index`; false when there is no such parameter.
  virtual bool getParameterValue(unsigned index, double* value) = 0;
  // On entry *nBytes is the capacity of `data`; on success it becomes the property's size.
  virtual bool getPropertyValue(unsigned id, void* data, unsigned* nBytes) = 0;
  // Sets parameter `index` to a plain value and tells the host.
  virtual void setParameterValue(unsigned index, double value) = 0;
  virtual bool setPropertyValue(unsigned id, const void* data, unsigned nBytes) = 0;
};

}  // namespace plg
