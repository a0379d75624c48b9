#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class AdjustmentEvent;

// Told when an adjustable's value changes.
class AdjustmentListener : public EventListener {
 public:
  virtual void adjustmentValueChanged(AdjustmentEvent& event) = 0;
};

}  // namespace ui
