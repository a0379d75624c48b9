#pragma once
// Counted sharing. An object is born with count 1, owned by its creator, and is deleted
// by the release() that takes the count from 1 to 0.
//
// Thread contract: retain, release, incrRef and decrRef are atomic and may be called
// from any thread; exactly one releasing thread sees the last reference go and deletes.
// The WeakRef part (listener registration) is single-threaded.

#include <atomic>
#include <cstdint>

#include "util/WeakRef.h"

namespace util {

class RefCount : public WeakRef {
 public:
  RefCount() = default;
  // A copy is a new object with its own single reference.
  RefCount(const RefCount& other) : WeakRef(other) {}
  RefCount& operator=(const RefCount& other) {
    WeakRef::operator=(other);
    return *this;
  }
  ~RefCount() override = default;

  // The name identifies the holder for diagnostics only; it does not change the count.
  void incrRef();
  void incrRef(const char* name);
  // Returns the new count. Never deletes, even at 0: deleting belongs to release().
  int decrRef();
  int decrRef(const char* name);
  // An unsynchronised snapshot.
  int getRefCount() const;

 private:
  friend void release(RefCount* obj);
  std::atomic<std::int32_t> refCount_{1};
};

// Both take a non-null object.
void retain(RefCount* obj);
void retain(RefCount* obj, const char* name);
void release(RefCount* obj);
void release(RefCount* obj, const char* name);

}  // namespace util
