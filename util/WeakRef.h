#pragma once
// An object that tells its holders when it is destroyed, so they may keep raw pointers
// to it without it having to unregister itself first. Not thread-safe: one thread at a
// time (the UI thread for toolkit objects).

#include <cstdint>
#include <vector>

#include "util/ReferenceListener.h"

namespace util {

class WeakRef {
 public:
  WeakRef() = default;
  // A copy is a new object: the holders registered on the original do not hold it.
  WeakRef(const WeakRef&) {}
  WeakRef& operator=(const WeakRef&) { return *this; }
  virtual ~WeakRef();

  // Registrations are counted: a listener added n times stays until removed n times.
  void addReferenceListener(ReferenceListener* listener);
  void removeReferenceListener(ReferenceListener* listener);
  bool isReferenceListener(ReferenceListener* listener) const;

 private:
  std::vector<ReferenceListener*> referenceListeners_;
  std::vector<std::int32_t> registrationCounts_;
};

}  // namespace util
