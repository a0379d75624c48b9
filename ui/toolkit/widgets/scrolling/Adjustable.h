#pragma once

#include "ui/core/Orientation.h"
#include "ui/toolkit/events/AdjustmentListener.h"
#include "util/ListenerList.h"

namespace ui {

class AdjustmentEvent;

// A value adjustable within a range (a scroll bar), with the listeners it tells of changes.
// Single-threaded: the user-interface thread.
class Adjustable {
 public:
  virtual ~Adjustable() = default;

  // Counted: a listener added twice stays until removed twice.
  void addAdjustmentListener(AdjustmentListener* listener) { adjustmentListeners_.addListener(listener); }
  void removeAdjustmentListener(AdjustmentListener* listener) {
    adjustmentListeners_.removeListener(listener);
  }

  virtual int getBlockIncrement() const = 0;
  virtual int getMaximum() const = 0;
  virtual int getMinimum() const = 0;
  virtual Orientation getOrientation() const = 0;
  virtual int getUnitIncrement() const = 0;
  virtual int getValue() const = 0;
  virtual int getVisibleAmount() const = 0;
  virtual void setBlockIncrement(int increment) = 0;
  virtual void setMaximum(int maximum) = 0;
  virtual void setMinimum(int minimum) = 0;
  virtual void setUnitIncrement(int increment) = 0;
  virtual void setValue(int value) = 0;
  virtual void setVisibleAmount(int amount) = 0;

 protected:
  // Delivers `event` to every adjustment listener in order.
  void fireAdjustmentValueChanged(AdjustmentEvent& event) {
    adjustmentListeners_.notify(
        [&event](AdjustmentListener* listener) { listener->adjustmentValueChanged(event); });
  }

 private:
  util::ListenerList<AdjustmentListener> adjustmentListeners_;
};

}  // namespace ui
