/*
 * Keeps a source's property-change listeners in one list and fires events, built with that source,
 * to all of them. Named listeners sit behind one proxy for each (listener, name) pair. Each pair
 * counts its registrations, and the proxy is added to the list again on every add. The support
 * watches the source and each proxied listener so it can forget them when they are destroyed.
 */
#include "ui/core/PropertyChangeSupport.h"

#include <vector>

#include "ui/core/IndexedPropertyChangeEvent.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/PropertyChangeListenerProxy.h"

namespace ui {

// Watching the source lets removeReferences clear source_, so later events carry a null source
// rather than a destroyed one.
PropertyChangeSupport::PropertyChangeSupport(Object* source) : source_(source) {
  if (source_ != nullptr) {
    source_->addReferenceListener(this);
  }
}

// Unhooks from the source and from each listener that still has a proxy. Destroying the map then
// destroys the proxies.
PropertyChangeSupport::~PropertyChangeSupport() {
  if (source_ != nullptr) {
    source_->removeReferenceListener(this);
  }
  for (auto const& [key, registration] : registrations_) {
    key.first->removeReferenceListener(this);
  }
}

void PropertyChangeSupport::addPropertyChangeListener(PropertyChangeListener* listener) {
  if (listener != nullptr) {
    listeners_.addListener(listener);
  }
}

void PropertyChangeSupport::addPropertyChangeListener(char const* name, PropertyChangeListener* listener) {
  if (name == nullptr) {
    addPropertyChangeListener(listener);
    return;
  }
  if (listener == nullptr) {
    return;
  }
  // operator[] creates an empty registration the first time a pair is seen. Only then is the proxy
  // made and the listener watched, so a listener added twice under "x" is watched once, with a
  // count of 2.
  Registration& registration = registrations_[Key(listener, name)];
  if (!registration.proxy) {
    registration.proxy = std::make_unique<PropertyChangeListenerProxy>(name, listener);
    listener->addReferenceListener(this);
  }
  ++registration.count;
  listeners_.addListener(registration.proxy.get());
}

void PropertyChangeSupport::removePropertyChangeListener(PropertyChangeListener* listener) {
  if (listener != nullptr) {
    listeners_.removeListener(listener);
  }
}

void PropertyChangeSupport::removePropertyChangeListener(char const* name, PropertyChangeListener* listener) {
  // A null name, or a pair never added by name, falls back to removing the listener itself from
  // the list.
  auto const it = name != nullptr ? registrations_.find(Key(listener, name)) : registrations_.end();
  if (it == registrations_.end()) {
    removePropertyChangeListener(listener);
    return;
  }
  // Example: after two adds under "x" the count is 2. The first remove leaves 1 and takes one list
  // entry off; the second reaches 0 and erases the registration.
  if (--it->second.count > 0) {
    listeners_.removeListener(it->second.proxy.get());
    return;
  }
  // Destroying the proxy takes it off the list.
  listener->removeReferenceListener(this);
  registrations_.erase(it);
}

void PropertyChangeSupport::firePropertyChange(char const* name, Object* oldValue, Object* newValue) {
  PropertyChangeEvent event(source_, name, oldValue, newValue);
  firePropertyChange(event);
}

void PropertyChangeSupport::firePropertyChange(PropertyChangeEvent& event) {
  listeners_.notify([&](PropertyChangeListener* listener) { listener->propertyChange(event); });
}

void PropertyChangeSupport::fireIndexedPropertyChange(char const* name, int index, Object* oldValue,
                                                      Object* newValue) {
  IndexedPropertyChangeEvent event(source_, name, oldValue, newValue, index);
  firePropertyChange(event);
}

// Plain listeners count for every name. Proxies count only when a non-null name matches exactly,
// so hasListeners(nullptr) is true only when a plain listener is present.
bool PropertyChangeSupport::hasListeners(char const* name) const {
  for (unsigned int i = 0; i < listeners_.getListenerCount(); ++i) {
    auto const* proxy = dynamic_cast<PropertyChangeListenerProxy const*>(listeners_.getListener(i));
    if (proxy == nullptr || (name != nullptr && proxy->getPropertyName() == std::string_view(name))) {
      return true;
    }
  }
  return false;
}

// Called when a watched object is destroyed, whether that is the source or a proxied listener.
// Keys are compared as WeakRef pointers because both kinds are watched through that base.
void PropertyChangeSupport::removeReferences(util::WeakRef* ref) {
  if (ref == source_) {
    source_ = nullptr;
  }
  // A dead listener's proxies go with it; destroying them takes them off the list.
  for (auto it = registrations_.begin(); it != registrations_.end();) {
    if (static_cast<util::WeakRef*>(it->first.first) == ref) {
      it = registrations_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ui
