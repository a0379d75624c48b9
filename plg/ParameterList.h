#pragma once
// Plain parameter values addressed by 0-based index.

namespace plg {

class ParameterList {
 public:
  virtual ~ParameterList() = default;

  virtual unsigned getParameterCount() const = 0;
  virtual double getParameterValueAsDouble(unsigned index) const = 0;
  virtual void setParameterValue(unsigned index, double value) = 0;

  // True when int(value + 0.5) is not 0: from 0.5 up and from -1.5 down.
  bool getParameterValueAsBoolean(unsigned index) const;
  // int(value + 0.5): 2.5 gives 3, -1.2 gives 0, -1.6 gives -1.
  int getParameterValueAsInt(unsigned index) const;
  void setParameterValue(unsigned index, bool value);
  void setParameterValue(unsigned index, int value);

  // Takes over the other list's value at every index below this list's count that differs,
  // NaN included (NaN never compares equal).
  void assign(const ParameterList& other);
};

}  // namespace plg
