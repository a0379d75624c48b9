#pragma once
// The listeners of an event source. A listener (any class derived from WeakRef) may be
// destroyed while registered: it then leaves every list it is on by itself.
// Single-threaded, like the listeners it holds.
//
// Deliver events with notify(): it reaches listeners added during the pass, and a
// listener that removes itself (or others) during the pass neither skips nor repeats
// anyone. A plain index walk over getListener() would skip the entry after a removed one.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "util/ReferenceListener.h"
#include "util/WeakRef.h"

namespace util {

template <typename L>
class ListenerList : private ReferenceListener {
  static_assert(std::is_base_of_v<WeakRef, L>, "listeners must derive from util::WeakRef");

 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  ~ListenerList() override {
    if (passes_) {
      passes_->listAlive = false;
    }
    while (!listeners_.empty()) {
      WeakRef* last = listeners_.back();
      while (!listeners_.empty() && listeners_.back() == last) {
        removeOne(last);
      }
    }
  }

  // Counted: a listener added n times stays until it is removed n times. A null listener is
  // ignored (scripts may pass nil).
  void addListener(L* listener) {
    if (listener == nullptr) {
      return;
    }
    WeakRef* ref = listener;
    auto it = std::find(listeners_.begin(), listeners_.end(), ref);
    if (it != listeners_.end()) {
      ++counts_[it - listeners_.begin()];
      return;
    }
    listeners_.push_back(ref);
    counts_.push_back(1);
    ref->addReferenceListener(this);
  }

  void removeListener(L* listener) { removeOne(listener); }

  unsigned getListenerCount() const { return static_cast<unsigned>(listeners_.size()); }

  // Throws std::out_of_range past the end.
  L* getListener(unsigned index) const { return dynamic_cast<L*>(listeners_.at(index)); }

  // Calls fn(L*) on every listener in order; `fn` may add or remove listeners, and may
  // destroy listeners or the list itself.
  template <typename Fn>
  void notify(Fn&& fn) {
    if (!passes_) {
      passes_ = std::make_shared<Passes>();
    }
    // Held here as well, so the pass can see that a listener destroyed the list.
    const std::shared_ptr<Passes> passes = passes_;
    const std::size_t depth = passes->positions.size();
    passes->positions.push_back(0);
    struct EndOfPass {
      Passes& passes;
      ~EndOfPass() {
        if (passes.listAlive) {
          passes.positions.pop_back();
        }
      }
    } endOfPass{*passes};
    while (passes->listAlive && passes->positions[depth] < listeners_.size()) {
      L* listener = getListener(static_cast<unsigned>(passes->positions[depth]++));
      fn(listener);
    }
  }

 private:
  // The passes of notify() in progress, outermost first (they nest when a listener fires
  // the same source): the position each will visit next.
  struct Passes {
    std::vector<std::size_t> positions;
    bool listAlive = true;
  };

  void removeOne(WeakRef* ref) {
    auto it = std::find(listeners_.begin(), listeners_.end(), ref);
    if (it == listeners_.end()) {
      return;
    }
    auto index = static_cast<std::size_t>(it - listeners_.begin());
    if (--counts_[index] == 0) {
      eraseAt(index);
      ref->removeReferenceListener(this);
    }
  }

  void removeReferences(WeakRef* ref) override {
    auto it = std::find(listeners_.begin(), listeners_.end(), ref);
    if (it != listeners_.end()) {
      eraseAt(static_cast<std::size_t>(it - listeners_.begin()));
    }
  }

  void eraseAt(std::size_t index) {
    listeners_.erase(listeners_.begin() + index);
    counts_.erase(counts_.begin() + index);
    if (passes_) {
      for (std::size_t& position : passes_->positions) {
        if (index < position) {
          --position;
        }
      }
    }
  }

  std::vector<WeakRef*> listeners_;
  std::vector<std::int32_t> counts_;
  std::shared_ptr<Passes> passes_;
};

}  // namespace util
