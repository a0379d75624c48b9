#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ListSelectionEvent;

// Told when a list selection changes.
class ListSelectionListener : public EventListener {
 public:
  virtual void valueChanged(ListSelectionEvent& event) = 0;
};

}  // namespace ui
