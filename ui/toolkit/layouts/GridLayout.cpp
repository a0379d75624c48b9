/*
 * Arranges all children in a grid of equal cells, filled row by row. getShape turns the configured
 * row or column count and the number of children into rows and columns. Both the layout and the
 * size queries use that shape. The size queries make every cell as large as the largest visible
 * child.
 */
#include "ui/toolkit/layouts/GridLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

Dimension GridLayout::getMinimumSize(Container const& container) const {
  return getSize(container, &Component::getMinimumSize);
}

Dimension GridLayout::getPreferredSize(Container const& container) const {
  return getSize(container, &Component::getPreferredSize);
}

void GridLayout::layoutContainer(Container& container) const {
  unsigned int const count = container.getComponentCount();
  Shape const shape = getShape(count);
  // shape is zero only when count is, and the guard keeps the divisions below off zero.
  if (count == 0 || shape.rows == 0 || shape.columns == 0) {
    return;
  }
  Insets const insets = container.getInsets();
  // Width 200 with no insets, 3 columns and gap 6 gives (200 - 12) / 3, about 62.67 per cell.
  double const cellWidth = (container.getWidth() - insets.left - insets.right -
                            static_cast<double>(shape.columns - 1) * horizontalGap_) /
                           shape.columns;
  double const cellHeight = (container.getHeight() - insets.top - insets.bottom -
                             static_cast<double>(shape.rows - 1) * verticalGap_) /
                            shape.rows;
  // Every child gets a cell in index order, visible or not: with 3 columns, child 4 goes to row 1,
  // column 1.
  for (unsigned int k = 0; k < count; ++k) {
    unsigned int const row = k / shape.columns;
    unsigned int const column = k % shape.columns;
    Component& child = *container.getComponent(k);
    child.setLocation(Point(insets.left + (horizontalGap_ + cellWidth) * column,
                            insets.top + (verticalGap_ + cellHeight) * row));
    child.setSize(Dimension(cellWidth, cellHeight));
  }
}

GridLayout::Shape GridLayout::getShape(unsigned int childCount) const {
  Shape shape;
  if (childCount == 0) {
    return shape;
  }
  // A row count wins over a column count, and the other dimension is rounded up: 7 children in 3
  // rows gives 3 columns, filled 3, 3, 1.
  if (rowCount_ != 0) {
    shape.rows = std::min(childCount, rowCount_);
    shape.columns = (childCount + shape.rows - 1) / shape.rows;
  } else if (columnCount_ != 0) {
    shape.columns = std::min(childCount, columnCount_);
    shape.rows = (childCount + shape.columns - 1) / shape.columns;
  } else {
    // With neither count set, all children share one row.
    shape.rows = 1;
    shape.columns = childCount;
  }
  return shape;
}

Dimension GridLayout::getSize(Container const& container, Dimension (Component::*size)() const) const {
  Dimension cell;
  unsigned int const count = container.getComponentCount();
  for (unsigned int i = 0; i < count; ++i) {
    Component const& child = *container.getComponent(i);
    // Only visible children size the cell, while the shape counts all children, hidden ones
    // included.
    if (child.isVisible()) {
      Dimension const childSize = (child.*size)();
      cell.width = std::max(cell.width, childSize.width);
      cell.height = std::max(cell.height, childSize.height);
    }
  }
  Shape const shape = getShape(count);
  double const columns = shape.columns;
  double const rows = shape.rows;
  // The max with 0 keeps an empty grid from counting a negative gap.
  Dimension const grid(columns * cell.width + std::max(columns - 1, 0.0) * horizontalGap_,
                       rows * cell.height + std::max(rows - 1, 0.0) * verticalGap_);
  return addInsets(grid, container.getInsets());
}

}  // namespace ui
