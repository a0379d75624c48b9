#pragma once
// Property-change listeners of one source, registered for every property or for one name.
// A listener registered for a name is wrapped in a PropertyChangeListenerProxy that filters
// by name; registrations are counted per (listener, name).
//
// The source is observed weakly: events fired after it died carry a null source. Listeners
// may be destroyed while registered; they, and their proxies, then leave by themselves.
// Single-threaded: the user-interface thread.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ui/core/PropertyChangeListener.h"
#include "util/ListenerList.h"
#include "util/ReferenceListener.h"

namespace ui {

class Object;
class PropertyChangeEvent;
class PropertyChangeListenerProxy;

class PropertyChangeSupport : private util::ReferenceListener {
 public:
  explicit PropertyChangeSupport(Object* source);
  ~PropertyChangeSupport() override;
  PropertyChangeSupport(PropertyChangeSupport const&) = delete;
  PropertyChangeSupport& operator=(PropertyChangeSupport const&) = delete;

  void addPropertyChangeListener(PropertyChangeListener* listener);
  // A null name registers for every property.
  void addPropertyChangeListener(char const* name, PropertyChangeListener* listener);
  void removePropertyChangeListener(PropertyChangeListener* listener);
  // Without a registration under `name`, removes a registration for every property.
  void removePropertyChangeListener(char const* name, PropertyChangeListener* listener);

  // Values are not compared: equal old and new values are delivered too.
  void firePropertyChange(char const* name, Object* oldValue, Object* newValue);
  void firePropertyChange(PropertyChangeEvent& event);
  void fireIndexedPropertyChange(char const* name, int index, Object* oldValue, Object* newValue);

  // Whether a listener for every property, or one for `name`, is registered.
  bool hasListeners(char const* name) const;

  // Null once the source is destroyed.
  Object* getSource() const { return source_; }

 private:
  struct Registration {
    std::unique_ptr<PropertyChangeListenerProxy> proxy;
    int count = 0;
  };
  using Key = std::pair<PropertyChangeListener*, std::string>;

  void removeReferences(util::WeakRef* ref) override;

  Object* source_;
  util::ListenerList<PropertyChangeListener> listeners_;
  std::map<Key, Registration> registrations_;
};

}  // namespace ui
