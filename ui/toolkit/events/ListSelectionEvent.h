#pragma once

#include "ui/core/Event.h"

namespace ui {

// The selection of a list changed somewhere between the two indices (inclusive).
class ListSelectionEvent : public Event {
 public:
  ListSelectionEvent(Object* source, int firstIndex, int lastIndex, bool isAdjusting)
      : Event(source, LIST_SELECTION_EVENT),
        firstIndex_(firstIndex),
        lastIndex_(lastIndex),
        adjusting_(isAdjusting) {}

  int getFirstIndex() const { return firstIndex_; }
  int getLastIndex() const { return lastIndex_; }
  // True while the user is still dragging the selection.
  bool getValueIsAdjusting() const { return adjusting_; }

 private:
  int firstIndex_;
  int lastIndex_;
  bool adjusting_;
};

}  // namespace ui
