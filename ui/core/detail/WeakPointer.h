#pragma once
// A raw pointer to a WeakRef object that becomes null when the object is destroyed, for
// holders that remember an object without keeping it alive (the pressed, hovered and
// focused components). Single-threaded, like WeakRef.

#include "util/ReferenceListener.h"
#include "util/WeakRef.h"

namespace ui::detail {

template <typename T>
class WeakPointer : private util::ReferenceListener {
 public:
  WeakPointer() = default;
  WeakPointer(WeakPointer const&) = delete;
  WeakPointer& operator=(WeakPointer const&) = delete;
  ~WeakPointer() override { reset(nullptr); }

  T* get() const { return pointer_; }

  // Stops observing the previous object and observes `pointer` (null for none).
  void reset(T* pointer) {
    if (pointer == pointer_) {
      return;
    }
    if (observed_ != nullptr) {
      observed_->removeReferenceListener(this);
    }
    pointer_ = pointer;
    // Kept as a WeakRef: when it dies, only this base is left to compare against.
    observed_ = pointer;
    if (observed_ != nullptr) {
      observed_->addReferenceListener(this);
    }
  }

 private:
  void removeReferences(util::WeakRef* ref) override {
    if (ref == observed_) {
      pointer_ = nullptr;
      observed_ = nullptr;
    }
  }

  T* pointer_ = nullptr;
  util::WeakRef* observed_ = nullptr;
};

}  // namespace ui::detail
