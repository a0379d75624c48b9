#include "util/WeakRef.h"

#include <algorithm>
#include <utility>

namespace util {

WeakRef::~WeakRef() {
  // A holder may unregister itself from inside removeReferences; walk a private copy.
  std::vector<ReferenceListener*> listeners = std::move(referenceListeners_);
  referenceListeners_.clear();
  registrationCounts_.clear();
  for (ReferenceListener* listener : listeners) {
    listener->removeReferences(this);
  }
}

void WeakRef::addReferenceListener(ReferenceListener* listener) {
  auto it = std::find(referenceListeners_.begin(), referenceListeners_.end(), listener);
  if (it != referenceListeners_.end()) {
    ++registrationCounts_[it - referenceListeners_.begin()];
    return;
  }
  referenceListeners_.push_back(listener);
  registrationCounts_.push_back(1);
}

void WeakRef::removeReferenceListener(ReferenceListener* listener) {
  auto it = std::find(referenceListeners_.begin(), referenceListeners_.end(), listener);
  if (it == referenceListeners_.end()) {
    return;
  }
  auto index = it - referenceListeners_.begin();
  if (--registrationCounts_[index] == 0) {
    referenceListeners_.erase(it);
    registrationCounts_.erase(registrationCounts_.begin() + index);
  }
}

bool WeakRef::isReferenceListener(ReferenceListener* listener) const {
  return std::find(referenceListeners_.begin(), referenceListeners_.end(), listener) !=
         referenceListeners_.end();
}

}  // namespace util
