#pragma once
// A value inside a range with a visible extent: the model behind scroll bars. Every setter
// keeps minimum <= value <= value + extent <= maximum and extent >= 0, and tells the change
// listeners once, only when something changed. The arithmetic is done in 64 bits, so
// extreme bounds from documents and scripts cannot overflow.
//
// It answers to two sets of names for the same operations: setValues/isValueAdjusting/
// setValueAdjusting and setRangeProperties/getValueIsAdjusting/setValueIsAdjusting.
//
// Thread contract: user-interface thread only.

#include "ui/core/Object.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace ui {

class BoundedRangeModel : public Object {
 public:
  int getExtent() const { return extent_; }
  int getMaximum() const { return maximum_; }
  int getMinimum() const { return minimum_; }
  int getValue() const { return value_; }
  bool isValueAdjusting() const { return adjusting_; }
  bool getValueIsAdjusting() const { return adjusting_; }

  void setExtent(int extent);
  void setMaximum(int maximum);
  void setMinimum(int minimum);
  void setValue(int value);
  void setValueAdjusting(bool adjusting);
  void setValueIsAdjusting(bool adjusting) { setValueAdjusting(adjusting); }
  // The minimum is taken as given; the maximum is raised to it, then the extent and the
  // value are clamped into the range.
  void setValues(int value, int extent, int minimum, int maximum, bool adjusting);
  void setRangeProperties(int value, int extent, int minimum, int maximum, bool adjusting) {
    setValues(value, extent, minimum, maximum, adjusting);
  }

  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

 private:
  util::ListenerList<ChangeListener> changeListeners_;
  int extent_ = 0;
  int minimum_ = 0;
  int maximum_ = 0;
  int value_ = 0;
  bool adjusting_ = false;
};

}  // namespace ui
