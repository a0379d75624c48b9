#include "util/AutoRef.h"

namespace util {

AutoRef::AutoRef(RefCount* obj) : pointer_(obj) {
  if (pointer_) {
    retain(pointer_);
  }
}

AutoRef::AutoRef(const AutoRef& other) : AutoRef(other.pointer_) {}

AutoRef& AutoRef::operator=(const AutoRef& other) {
  setPointer(other.pointer_);
  return *this;
}

AutoRef::~AutoRef() {
  if (pointer_) {
    release(pointer_);
  }
}

void AutoRef::setPointer(RefCount* obj) {
  if (obj == pointer_) {
    return;
  }
  // Take the new reference before dropping the old: the old may be what keeps `obj` alive.
  if (obj) {
    retain(obj);
  }
  RefCount* old = pointer_;
  pointer_ = obj;
  if (old) {
    release(old);
  }
}

}  // namespace util
