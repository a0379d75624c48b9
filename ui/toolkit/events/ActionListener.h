#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class ActionEvent;

// Told when a button, menu item or other action source fires.
class ActionListener : public EventListener {
 public:
  virtual void actionPerformed(ActionEvent& event) = 0;
};

}  // namespace ui
