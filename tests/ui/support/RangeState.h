#pragma once
// A bounded range (value, extent, minimum, maximum) as one comparable, printable value, read
// from a BoundedRangeModel or from an Adjustable such as a scroll bar.

#include <ostream>

#include "ui/toolkit/widgets/scrolling/Adjustable.h"
#include "ui/toolkit/widgets/scrolling/BoundedRangeModel.h"

namespace test {

struct Range {
  int value, extent, minimum, maximum;
  bool operator==(Range const&) const = default;
};

inline void PrintTo(Range const& r, std::ostream* os) {
  *os << "value " << r.value << " extent " << r.extent << " range " << r.minimum << ".." << r.maximum;
}

inline Range rangeOf(ui::BoundedRangeModel const& model) {
  return Range{model.getValue(), model.getExtent(), model.getMinimum(), model.getMaximum()};
}

inline Range rangeOf(ui::Adjustable const& adjustable) {
  return Range{adjustable.getValue(), adjustable.getVisibleAmount(), adjustable.getMinimum(),
               adjustable.getMaximum()};
}

}  // namespace test
