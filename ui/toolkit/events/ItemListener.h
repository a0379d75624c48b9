#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ItemEvent;

// Told when an item of an item-selectable is selected or deselected.
class ItemListener : public EventListener {
 public:
  virtual void itemStateChanged(ItemEvent& event) = 0;
};

}  // namespace ui
