#pragma once

#include "ui/core/Event.h"

namespace ui {

class Adjustable;

enum AdjustmentType : int {
  ADJUSTMENT_TYPE_BLOCK_DECREMENT = 0,
  ADJUSTMENT_TYPE_BLOCK_INCREMENT = 1,
  ADJUSTMENT_TYPE_TRACK = 2,
  ADJUSTMENT_TYPE_UNIT_DECREMENT = 3,
  ADJUSTMENT_TYPE_UNIT_INCREMENT = 4,
};

// An adjustable's value changed, and how. The source is the adjustable as an object (null
// for one that is not an object).
class AdjustmentEvent : public Event {
 public:
  AdjustmentEvent(Adjustable* source, AdjustmentType type, int value, bool isAdjusting = false);

  Adjustable* getAdjustable() const { return adjustable_; }
  AdjustmentType getAdjustmentType() const { return type_; }
  int getValue() const { return value_; }
  // True while the user is still dragging.
  bool isValueAdjusting() const { return adjusting_; }

 private:
  Adjustable* adjustable_;
  AdjustmentType type_;
  int value_;
  bool adjusting_;
};

}  // namespace ui
