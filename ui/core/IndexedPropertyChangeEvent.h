#pragma once

#include "ui/core/PropertyChangeEvent.h"

namespace ui {

// A change to one element of an indexed property.
class IndexedPropertyChangeEvent : public PropertyChangeEvent {
 public:
  IndexedPropertyChangeEvent(Object* source, char const* propertyName, Object* oldValue, Object* newValue,
                             int index)
      : PropertyChangeEvent(source, propertyName, oldValue, newValue), index_(index) {}

  int getIndex() const { return index_; }

 private:
  int index_;
};

}  // namespace ui
