#pragma once
// A growable array with the index-based interface the toolkit and its scripts use.
// Positions out of range are ignored by the changing operations; getValue and [] expect
// a valid position.

#include <algorithm>
#include <vector>

namespace util {

template <typename T>
class Vector {
 public:
  static constexpr unsigned INVALID_INDEX = 0xFFFFFFFFu;

  void append(const T& value) { items_.push_back(value); }
  // Positions past the end append.
  void insert(unsigned index, const T& value) {
    items_.insert(items_.begin() + std::min<std::size_t>(index, items_.size()), value);
  }
  void remove(unsigned index) {
    if (index < items_.size()) {
      items_.erase(items_.begin() + index);
    }
  }
  void resize(unsigned size) { items_.resize(size); }
  void clear() { items_.clear(); }

  bool contains(const T& value) const { return indexOf(value) != INVALID_INDEX; }
  // Searches from `start` onwards.
  unsigned indexOf(const T& value, unsigned start = 0) const {
    for (std::size_t i = start; i < items_.size(); ++i) {
      if (items_[i] == value) {
        return static_cast<unsigned>(i);
      }
    }
    return INVALID_INDEX;
  }
  // Searches from `start` (default: the last element) backwards.
  unsigned lastIndexOf(const T& value, unsigned start = INVALID_INDEX) const {
    if (items_.empty()) {
      return INVALID_INDEX;
    }
    for (std::size_t i = std::min<std::size_t>(start, items_.size() - 1) + 1; i-- > 0;) {
      if (items_[i] == value) {
        return static_cast<unsigned>(i);
      }
    }
    return INVALID_INDEX;
  }

  unsigned getSize() const { return static_cast<unsigned>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  const T& getValue(unsigned index) const { return items_[index]; }
  T& operator[](unsigned index) { return items_[index]; }
  const T& operator[](unsigned index) const { return items_[index]; }

  bool operator==(const Vector& other) const = default;

 private:
  std::vector<T> items_;
};

}  // namespace util
