#pragma once
// Holds one reference to a RefCount object (or null) for as long as it lives: the untyped
// holder, for code that keeps objects of unrelated classes (a document's resources). Typed
// fields use Ref<T>.

#include "util/Ref.h"
#include "util/RefCount.h"

namespace util {

class AutoRef {
 public:
  AutoRef() = default;
  // Retains `obj`: a fresh object held here has count 2 until its creator releases it.
  explicit AutoRef(RefCount* obj) : ref_(obj) {}

  RefCount* getPointer() const { return ref_.get(); }
  void setPointer(RefCount* obj) { ref_.reset(obj); }

 private:
  Ref<RefCount> ref_;
};

}  // namespace util
