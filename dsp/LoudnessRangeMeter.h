#pragma once
// Loudness range after EBU Tech 3342, in constant memory however long the programme: the spread
// between the 10th and 95th percentiles of the short-term loudness values it is given (one every
// 100 ms), once values below -70 LUFS and values more than 20 LU below the energy mean of the rest
// have been set aside. The values go into a histogram of 0.01 LU bins, so the range is within
// 0.01 LU of the one a sorted list of every value gives.
//
// Real-time safe; getRange() walks the bins between the quietest and loudest values. One thread at
// a time.

#include <cstdint>
#include <vector>

namespace dsp {

class LoudnessRangeMeter {
 public:
  static constexpr double ABSOLUTE_GATE = -70.0;  // LUFS: quieter values do not count
  static constexpr double RELATIVE_GATE = -20.0;  // LU below the energy mean of the values that count
  static constexpr double BIN_WIDTH = 0.01;       // LU
  static constexpr double TOP = 30.0;             // LUFS: louder values count as this loud

  LoudnessRangeMeter();

  // One short-term loudness value in LUFS; NaN and values below the absolute gate are set aside.
  void add(double loudness);
  void reset();

  // LU; 0 while no value passes the gates.
  double getRange() const;
  // Values above the absolute gate so far.
  std::uint64_t getCount() const { return count_; }

 private:
  std::vector<std::uint32_t> bins_;
  std::uint64_t count_ = 0;
  double energy_ = 0.0;  // the sum of 10^(L/10) over the values that count
  std::size_t lowest_ = 0;   // the bins that hold values: [lowest_, highest_]
  std::size_t highest_ = 0;
};

}  // namespace dsp
