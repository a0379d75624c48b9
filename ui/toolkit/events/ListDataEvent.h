#pragma once

#include "ui/core/Event.h"

namespace ui {

// A list model's contents changed, or an interval of it was added or removed. The ids are
// the ListDataEventType values; the interval is inclusive at both ends.
class ListDataEvent : public Event {
 public:
  ListDataEvent(Object* source, unsigned int id, int index0, int index1)
      : Event(source, id), index0_(index0), index1_(index1) {}

  int getIndex0() const { return index0_; }
  int getIndex1() const { return index1_; }

 private:
  int index0_;
  int index1_;
};

}  // namespace ui
