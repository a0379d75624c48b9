#include "util/IndexMap.h"

namespace util {

IndexMap::IndexMap(unsigned capacity) : capacity_(capacity), bits_(capacity / 8 + 1, 0) {}

unsigned IndexMap::reserveIndex() {
  for (unsigned byte = 0; byte < bits_.size(); ++byte) {
    if (bits_[byte] == 0xFF) {
      continue;
    }
    for (unsigned bit = 0; bit < 8; ++bit) {
      unsigned index = byte * 8 + bit;
      if (index >= capacity_) {
        return INVALID_INDEX;
      }
      if (!(bits_[byte] & (1u << bit))) {
        bits_[byte] |= static_cast<std::uint8_t>(1u << bit);
        ++count_;
        return index;
      }
    }
  }
  return INVALID_INDEX;
}

void IndexMap::releaseIndex(unsigned index) {
  if (index >= capacity_) {
    return;
  }
  std::uint8_t mask = static_cast<std::uint8_t>(1u << (index % 8));
  if (bits_[index / 8] & mask) {
    bits_[index / 8] &= static_cast<std::uint8_t>(~mask);
    --count_;
  }
}

}  // namespace util
