#pragma once
// A typed holder of one counted reference: the owning pointer to a RefCount object (or
// null), so that fields and locals need no hand-written retain/release pairs.
//
// Ref<T>(p) retains p, since p is already owned by whoever handed it over; an object
// just made with `new` (count 1, owned by its creator) is taken over without a retain by
// Ref<T>::adopt. Copies retain, moves leave the count alone, destruction releases.
//
// Threads: the count changes atomically (see RefCount.h), so holders of the same object
// may live on different threads; one Ref instance is used by one thread at a time.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "util/RefCount.h"

namespace util {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Retains `object` (if non-null): the caller keeps its own reference.
  explicit Ref(T* object) : pointer_(object) { retainHeld(); }
  // Takes over the caller's reference (count 1 for an object fresh from `new`).
  static Ref adopt(T* object) {
    Ref ref;
    ref.pointer_ = object;
    return ref;
  }

  Ref(const Ref& other) : Ref(other.pointer_) {}
  Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& other) noexcept : pointer_(other.detach()) {}

  Ref& operator=(const Ref& other) {
    reset(other.pointer_);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      releaseHeld(std::exchange(pointer_, std::exchange(other.pointer_, nullptr)));
    }
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  ~Ref() { releaseHeld(pointer_); }

  // Holds `object` (retained, if non-null) instead of what was held. The new reference is
  // taken before the old is dropped: the old object may be what keeps `object` alive.
  void reset(T* object = nullptr) {
    if (object == pointer_) {
      return;
    }
    T* old = pointer_;
    pointer_ = object;
    retainHeld();
    releaseHeld(old);
  }

  // Gives the held reference to the caller, who must release it; this holder becomes null.
  [[nodiscard]] T* detach() { return std::exchange(pointer_, nullptr); }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  T& operator*() const { return *pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.pointer_ == nullptr; }
  template <typename U>
  friend bool operator==(const Ref& ref, const Ref<U>& other) {
    return ref.pointer_ == other.get();
  }
  // By address, so that holders can key ordered sets.
  friend bool operator<(const Ref& a, const Ref& b) { return a.pointer_ < b.pointer_; }

 private:
  void retainHeld() {
    if (pointer_) {
      retain(pointer_);
    }
  }
  static void releaseHeld(T* object) {
    if (object) {
      release(object);
    }
  }

  T* pointer_ = nullptr;
};

}  // namespace util
