#pragma once

#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

// Equal cells filled row by row in child order; invisible children keep their cells. With
// a row count the columns follow from the number of children, otherwise the rows follow
// from the column count; with neither, the children share one row. The setters do not
// revalidate the container.
class GridLayout : public LayoutManager {
 public:
  explicit GridLayout(unsigned int rows = 1, unsigned int columns = 0, int horizontalGap = 6,
                      int verticalGap = 6)
      : columnCount_(columns), rowCount_(rows), horizontalGap_(horizontalGap), verticalGap_(verticalGap) {}

  unsigned int getRowCount() const { return rowCount_; }
  void setRowCount(unsigned int rows) { rowCount_ = rows; }
  unsigned int getColumnCount() const { return columnCount_; }
  void setColumnCount(unsigned int columns) { columnCount_ = columns; }
  int getHorizontalGap() const { return horizontalGap_; }
  void setHorizontalGap(int gap) { horizontalGap_ = gap; }
  int getVerticalGap() const { return verticalGap_; }
  void setVerticalGap(int gap) { verticalGap_ = gap; }

  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;

 private:
  struct Shape {
    unsigned int rows = 0;
    unsigned int columns = 0;
  };

  Shape getShape(unsigned int childCount) const;
  // The grid of cells as large as the largest visible child's minimum or preferred size.
  Dimension getSize(Container const& container, Dimension (Component::*size)() const) const;

  unsigned int columnCount_;
  unsigned int rowCount_;
  int horizontalGap_;
  int verticalGap_;
};

}  // namespace ui
