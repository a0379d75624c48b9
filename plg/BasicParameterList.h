#pragma once
// A fixed-size, zero-filled array of plain parameter values. Indexes are not checked: the
// caller keeps them below the count.

#include <memory>

#include "plg/ParameterList.h"

namespace plg {

class BasicParameterList : public ParameterList {
 public:
  explicit BasicParameterList(unsigned count);

  unsigned getParameterCount() const override { return count_; }
  double getParameterValueAsDouble(unsigned index) const override { return values_[index]; }
  void setParameterValue(unsigned index, double value) override { values_[index] = value; }
  using ParameterList::setParameterValue;

 private:
  unsigned count_;
  std::unique_ptr<double[]> values_;
};

}  // namespace plg
