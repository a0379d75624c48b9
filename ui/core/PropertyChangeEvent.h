#pragma once

#include <string>

#include "ui/core/Event.h"

namespace ui {

// A named property of the source changed. Both values are held for the event's lifetime;
// either may be null.
class PropertyChangeEvent : public Event {
 public:
  // A null name is kept as the empty name.
  PropertyChangeEvent(Object* source, char const* propertyName, Object* oldValue, Object* newValue)
      : Event(source, PROPERTY_CHANGE_EVENT),
        propertyName_(propertyName != nullptr ? propertyName : ""),
        oldValue_(oldValue),
        newValue_(newValue) {}

  char const* getPropertyName() const { return propertyName_.c_str(); }
  Object* getOldValue() const { return oldValue_.get(); }
  Object* getNewValue() const { return newValue_.get(); }

 private:
  std::string propertyName_;
  util::Ref<Object> oldValue_;
  util::Ref<Object> newValue_;
};

}  // namespace ui
