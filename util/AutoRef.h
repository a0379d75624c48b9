#pragma once
// Holds one reference to a RefCount object (or null) for as long as it lives.

#include "util/RefCount.h"

namespace util {

class AutoRef {
 public:
  AutoRef() = default;
  // Retains `obj`: a fresh object held here has count 2 until its creator releases it.
  explicit AutoRef(RefCount* obj);
  AutoRef(const AutoRef& other);
  AutoRef& operator=(const AutoRef& other);
  ~AutoRef();

  RefCount* getPointer() const { return pointer_; }
  void setPointer(RefCount* obj);

 private:
  RefCount* pointer_ = nullptr;
};

}  // namespace util
