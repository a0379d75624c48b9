/*
 * Builds adjustment events: each one gets the value-changed id, and its source is the adjustable
 * cast to Object through dynamic_cast, null when it is no Object.
 */
#include "ui/toolkit/events/AdjustmentEvent.h"

#include "ui/toolkit/widgets/scrolling/Adjustable.h"

namespace ui {

AdjustmentEvent::AdjustmentEvent(Adjustable* source, AdjustmentType type, int value, bool isAdjusting)
    : Event(dynamic_cast<Object*>(source), ADJUSTMENT_EVENT_TYPE_VALUE_CHANGED),
      adjustable_(source),
      type_(type),
      value_(value),
      adjusting_(isAdjusting) {}

}  // namespace ui
