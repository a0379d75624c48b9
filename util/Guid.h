#pragma once
// A GUID in the usual layout.

#include <cstdint>

namespace util {

class Guid {
 public:
  // A new random (version 4) value.
  Guid();
  Guid(std::int32_t data1, std::int16_t data2, std::int16_t data3, std::uint8_t b0, std::uint8_t b1,
       std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7);

  std::int32_t getData1() const { return data1_; }
  std::int16_t getData2() const { return data2_; }
  std::int16_t getData3() const { return data3_; }
  const std::uint8_t* getData4() const { return data4_; }

  bool operator==(const Guid& other) const;
  // data1, data2, data3 as signed numbers, then data4 as one big-endian unsigned number.
  bool operator<(const Guid& other) const;

 private:
  std::int32_t data1_;
  std::int16_t data2_;
  std::int16_t data3_;
  std::uint8_t data4_[8];
};

}  // namespace util
