#pragma once

#include <cmath>
#include <limits>

namespace ui {

// A coordinate as an int: toward zero, NaN as 0, and held at int's ends beyond its range
// (values from scripts or damaged files may be anything).
inline int truncateToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

}  // namespace ui
