#pragma once

#include <string>

#include "ui/core/PropertyChangeListener.h"

namespace ui {

// Forwards only the events of one property to another listener. It does not observe that
// listener: its owner (a PropertyChangeSupport) drops the proxy when the listener dies.
class PropertyChangeListenerProxy : public PropertyChangeListener {
 public:
  // A null name is the empty name.
  PropertyChangeListenerProxy(char const* propertyName, PropertyChangeListener* listener);

  void propertyChange(PropertyChangeEvent& event) override;

  char const* getPropertyName() const { return propertyName_.c_str(); }
  PropertyChangeListener* getListener() const { return listener_; }

 private:
  std::string propertyName_;
  PropertyChangeListener* listener_;
};

}  // namespace ui
