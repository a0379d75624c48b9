#pragma once

#include "ui/core/Alignment.h"
#include "ui/toolkit/layouts/LayoutManager.h"

namespace ui {

// Places the visible children at their preferred sizes in rows, left to right, wrapping
// when a row would pass the container's width; each row is aligned as a whole and each
// child is centred vertically in its row. The first child of a row always fits, however
// wide. The setters do not revalidate the container.
class FlowLayout : public LayoutManager {
 public:
  FlowLayout() = default;

  HorizontalAlignment getAlignment() const { return alignment_; }
  void setAlignment(HorizontalAlignment alignment) { alignment_ = alignment; }
  int getHorizontalGap() const { return horizontalGap_; }
  void setHorizontalGap(int gap) { horizontalGap_ = gap; }
  int getVerticalGap() const { return verticalGap_; }
  void setVerticalGap(int gap) { verticalGap_ = gap; }

  // One row of every visible child; gaps are counted between all children, visible or not.
  Dimension getMinimumSize(Container const& container) const override { return getPreferredSize(container); }
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;

 private:
  struct Row {
    unsigned int end = 0;  // One past the last child index of the row.
    double width = 0;
    double height = 0;
  };

  // Fills a row from child `start` within `width`.
  Row fillRow(Container const& container, unsigned int start, double width) const;

  HorizontalAlignment alignment_ = ALIGN_HORIZONTAL_CENTER;
  int horizontalGap_ = 6;
  int verticalGap_ = 6;
};

}  // namespace ui
