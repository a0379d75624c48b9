#pragma once
// Where a label puts its icon and its text: the text measured in the label's font, placed
// beside, above or below the icon by the text alignments, and the pair placed inside the
// label's insets by the alignments. Labels, and through throw-away labels the button,
// menu-item and tool-tip delegates, all size and paint with it.
//
// Thread contract: user-interface thread only (it reads the label's font metrics).

#include "ui/core/Alignment.h"
#include "ui/core/Insets.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/FontMetrics.h"

namespace ui {

class Icon;
class Label;

class CompoundLabelLayout {
 public:
  // Everything the placement depends on.
  struct Input {
    Insets insets;
    double width = 0;
    double height = 0;
    // Null for none.
    Icon const* icon = nullptr;
    // Null measures 0 wide.
    char const* text = nullptr;
    FontMetrics metrics;
    HorizontalAlignment horizontalAlignment = ALIGN_HORIZONTAL_RIGHT;
    VerticalAlignment verticalAlignment = ALIGN_VERTICAL_CENTER;
    HorizontalAlignment horizontalTextAlignment = ALIGN_HORIZONTAL_RIGHT;
    VerticalAlignment verticalTextAlignment = ALIGN_VERTICAL_CENTER;
    int iconTextGap = 0;
  };

  // In double precision, in the label's coordinates; drawing truncates.
  explicit CompoundLabelLayout(Input const& input);
  // The label's insets, size, icon on show, text, font metrics and alignments.
  explicit CompoundLabelLayout(Label const& label);

  Rectangle const& getIconBox() const { return iconBox_; }
  Rectangle const& getTextBox() const { return textBox_; }

 private:
  static Input inputOf(Label const& label);

  Rectangle iconBox_;
  Rectangle textBox_;
};

}  // namespace ui
