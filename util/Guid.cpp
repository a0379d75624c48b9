#include "util/Guid.h"

#include <cstring>
#include <tuple>

namespace util {

Guid::Guid(std::int32_t data1, std::int16_t data2, std::int16_t data3, std::uint8_t b0, std::uint8_t b1,
           std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6,
           std::uint8_t b7)
    : data1_(data1), data2_(data2), data3_(data3), data4_{b0, b1, b2, b3, b4, b5, b6, b7} {}

bool Guid::operator==(const Guid& other) const {
  return data1_ == other.data1_ && data2_ == other.data2_ && data3_ == other.data3_ &&
         std::memcmp(data4_, other.data4_, sizeof data4_) == 0;
}

bool Guid::operator<(const Guid& other) const {
  if (std::tie(data1_, data2_, data3_) != std::tie(other.data1_, other.data2_, other.data3_)) {
    return std::tie(data1_, data2_, data3_) < std::tie(other.data1_, other.data2_, other.data3_);
  }
  return std::memcmp(data4_, other.data4_, sizeof data4_) < 0;
}

}  // namespace util
