#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ListDataEvent;

// Told when a list model's contents change.
class ListDataListener : public EventListener {
 public:
  virtual void contentsChanged(ListDataEvent& event) = 0;
  virtual void intervalAdded(ListDataEvent& event) = 0;
  virtual void intervalRemoved(ListDataEvent& event) = 0;
};

}  // namespace ui
