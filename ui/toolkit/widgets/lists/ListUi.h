#pragma once
// The delegate of a list that knows where its rows are. Coordinates are the list's own.
//
// Thread contract: user-interface thread only.

#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class List;

class ListUi : public ComponentUi {
 public:
  // The union of the two rows' rectangles.
  virtual Rectangle getCellBounds(List const& list, int index0, int index1) const = 0;
  // The top-left corner of the row; (-1, -1) when `index` is not a row.
  virtual Point indexToLocation(List const& list, int index) const = 0;
  // The row at `p`; -1 above the first row or below the last.
  virtual int locationToIndex(List const& list, Point const& p) const = 0;
};

}  // namespace ui
