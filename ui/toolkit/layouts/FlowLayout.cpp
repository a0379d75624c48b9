/*
 * Places the visible children in rows at their preferred sizes. layoutContainer asks fillRow for
 * each row in turn, starting where the previous row ended. It then aligns that row horizontally
 * and centres each child in the row's height, stacking rows with the vertical gap. The preferred
 * size instead assumes a single row of all children.
 */
#include "ui/toolkit/layouts/FlowLayout.h"

#include <algorithm>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

Dimension FlowLayout::getPreferredSize(Container const& container) const {
  Dimension size;
  unsigned int const count = container.getComponentCount();
  for (unsigned int i = 0; i < count; ++i) {
    Component const& child = *container.getComponent(i);
    if (child.isVisible()) {
      Dimension const preferred = child.getPreferredSize();
      size.width += preferred.width;
      size.height = std::max(size.height, preferred.height);
    }
  }
  if (count > 0) {
    size.width += static_cast<double>(count - 1) * horizontalGap_;
  }
  return addInsets(size, container.getInsets());
}

void FlowLayout::layoutContainer(Container& container) const {
  unsigned int const count = container.getComponentCount();
  if (count == 0) {
    return;
  }
  Insets const insets = container.getInsets();
  double const width = container.getWidth();
  double const available = width - insets.left - insets.right;
  double y = insets.top;
  for (unsigned int start = 0; start < count;) {
    Row const row = fillRow(container, start, width);
    double x;
    switch (alignment_) {
      case ALIGN_HORIZONTAL_LEFT:
        x = insets.left;
        break;
      case ALIGN_HORIZONTAL_RIGHT:
        // Right alignment ends the row at the right inset.
        x = (width - insets.right) - row.width;
        break;
      default:
        // Centre and any other value: with 200 available and a row of 120, the row starts at
        // insets.left + 40.
        x = insets.left + (available - row.width) * 0.5;
        break;
    }
    for (unsigned int i = start; i < row.end; ++i) {
      Component& child = *container.getComponent(i);
      if (!child.isVisible()) {
        continue;
      }
      Dimension const preferred = child.getPreferredSize();
      child.setSize(preferred);
      child.setLocation(Point(x, y + (row.height - preferred.height) * 0.5));
      // Advances by the child's actual width after setSize, then the gap.
      x += child.getWidth() + horizontalGap_;
    }
    y += row.height + verticalGap_;
    start = row.end;
  }
}

FlowLayout::Row FlowLayout::fillRow(Container const& container, unsigned int start, double width) const {
  Row row;
  double run = 0;
  unsigned int members = 0;
  unsigned int i = start;
  for (; i < container.getComponentCount(); ++i) {
    Component const& child = *container.getComponent(i);
    if (!child.isVisible()) {
      continue;
    }
    Dimension const preferred = child.getPreferredSize();
    // The members > 0 test lets a row's first child in however wide it is. Every row therefore
    // takes at least one child, and the layout loop always advances.
    if (members > 0 && run + preferred.width > width) {
      break;
    }
    ++members;
    // run carries a trailing gap, so the next child is tested with the gap before it. With width
    // 100, gap 6 and two 50-wide children, run is 56 and 56 + 50 > 100 wraps the second.
    run += preferred.width + horizontalGap_;
    row.width += preferred.width;
    row.height = std::max(row.height, preferred.height);
  }
  // end is the first visible child that did not fit, or the child count; invisible children before
  // it belong to this row.
  row.end = i;
  if (members > 0) {
    row.width += static_cast<double>(members - 1) * horizontalGap_;
  }
  return row;
}

}  // namespace ui
