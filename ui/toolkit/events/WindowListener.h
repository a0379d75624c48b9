#pragma once

#include "ui/core/EventListener.h"

namespace ui {

class WindowEvent;

// Told of a window's life: opened, closing, closed, activation and iconification.
class WindowListener : public EventListener {
 public:
  virtual void windowActivated(WindowEvent& event) = 0;
  virtual void windowClosed(WindowEvent& event) = 0;
  virtual void windowClosing(WindowEvent& event) = 0;
  virtual void windowDeactivated(WindowEvent& event) = 0;
  virtual void windowDeiconified(WindowEvent& event) = 0;
  virtual void windowIconified(WindowEvent& event) = 0;
  virtual void windowOpened(WindowEvent& event) = 0;
};

}  // namespace ui
