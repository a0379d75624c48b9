#pragma once
// Typed access to a plug-in for scripts and views, over a ControllerDelegate. Getters take
// the value to answer when the plug-in cannot be read (no delegate, unknown index or
// identifier, wrong size); setters do nothing then.
//
// Threads: the UI thread only. Every read goes to the plug-in at the time of the call,
// except the data directory, which is read once at construction.

#include "plg/Version.h"
#include "util/Ref.h"
#include "util/RefCount.h"

namespace plg {

class ControllerDelegate;

class Controller : public util::RefCount {
 public:
  static constexpr unsigned DATA_DIRECTORY_SIZE = 4096;

  // Holds one reference to `delegate`, which may be null.
  explicit Controller(ControllerDelegate* delegate);
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // The plug-in's resources folder ending in "/", or empty.
  const char* getDataDirectory() const { return dataDirectory_; }
  // 0.0.0 when it cannot be read.
  Version getVersion() const;

  bool getParameterValue(unsigned index, double& value) const;
  // Not 0.0.
  bool getParameterValueAsBoolean(unsigned index, bool defaultValue) const;
  double getParameterValueAsDouble(unsigned index, double defaultValue) const;
  // int(value + 0.5): 2.5 gives 3, -1.2 gives 0, -1.6 gives -1.
  int getParameterValueAsInt(unsigned index, int defaultValue) const;

  bool getPropertyValue(unsigned id, void* data, unsigned* nBytes) const;
  // One byte, true when not 0.
  bool getPropertyValueAsBoolean(unsigned id, bool defaultValue) const;
  double getPropertyValueAsDouble(unsigned id, double defaultValue) const;
  // Signed 32-bit.
  int getPropertyValueAsInt(unsigned id, int defaultValue) const;

  void setParameterValue(unsigned index, bool value);
  void setParameterValue(unsigned index, double value);
  void setParameterValue(unsigned index, int value);

  void setPropertyValue(unsigned id, const void* data, unsigned nBytes);
  void setPropertyValue(unsigned id, bool value);
  void setPropertyValue(unsigned id, double value);
  void setPropertyValue(unsigned id, int value);

 private:
  // Reads a property of exactly sizeof(V) bytes; `value` is untouched otherwise.
  template <typename V>
  bool readProperty(unsigned id, V& value) const;

  util::Ref<ControllerDelegate> delegate_;
  char dataDirectory_[DATA_DIRECTORY_SIZE];
};

}  // namespace plg
