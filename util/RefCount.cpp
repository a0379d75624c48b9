#include "util/RefCount.h"

namespace util {

void RefCount::incrRef() {
  refCount_.fetch_add(1, std::memory_order_relaxed);
}

void RefCount::incrRef(const char*) {
  incrRef();
}

int RefCount::decrRef() {
  return refCount_.fetch_sub(1, std::memory_order_acq_rel) - 1;
}

int RefCount::decrRef(const char*) {
  return decrRef();
}

int RefCount::getRefCount() const {
  return refCount_.load(std::memory_order_relaxed);
}

void retain(RefCount* obj) {
  obj->incrRef();
}

void retain(RefCount* obj, const char*) {
  obj->incrRef();
}

void release(RefCount* obj) {
  // acq_rel: every other holder's writes happen before the deleting thread's destructor.
  if (obj->refCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete obj;
  }
}

void release(RefCount* obj, const char*) {
  release(obj);
}

}  // namespace util
