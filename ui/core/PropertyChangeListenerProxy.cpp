/*
 * Filters property-change events by name before passing them on to the wrapped listener.
 */
#include "ui/core/PropertyChangeListenerProxy.h"

#include <cstring>

#include "ui/core/PropertyChangeEvent.h"

namespace ui {

PropertyChangeListenerProxy::PropertyChangeListenerProxy(char const* propertyName,
                                                         PropertyChangeListener* listener)
    : propertyName_(propertyName != nullptr ? propertyName : ""), listener_(listener) {}

void PropertyChangeListenerProxy::propertyChange(PropertyChangeEvent& event) {
  char const* name = event.getPropertyName();
  // The name must match exactly. A proxy made with a null name forwards only empty-named events,
  // because both this class and the event map null to the empty name.
  if (name != nullptr && propertyName_ == name) {
    listener_->propertyChange(event);
  }
}

}  // namespace ui
