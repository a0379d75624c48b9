#pragma once
// Hands out the lowest free index below a fixed capacity.

#include <cstdint>
#include <vector>

namespace util {

class IndexMap {
 public:
  static constexpr unsigned INVALID_INDEX = 0xFFFFFFFFu;

  explicit IndexMap(unsigned capacity);

  // The lowest free index, now reserved; INVALID_INDEX when all are taken.
  unsigned reserveIndex();
  // Releasing an index that is not reserved (or out of range) changes nothing.
  void releaseIndex(unsigned index);
  bool isFull() const { return count_ == capacity_; }

 private:
  unsigned capacity_;
  std::vector<std::uint8_t> bits_;
  unsigned count_ = 0;
};

}  // namespace util
