#pragma once
// Implemented by objects that keep raw pointers to a WeakRef: the WeakRef calls
// removeReferences when it dies, and the holder must then forget every pointer to it.

namespace util {

class WeakRef;

class ReferenceListener {
 public:
  virtual ~ReferenceListener() = default;

  // Called from the dying object's destructor; `ref` is no longer its derived type, so
  // only compare the pointer, never call into it.
  virtual void removeReferences(WeakRef* ref) = 0;
};

}  // namespace util
