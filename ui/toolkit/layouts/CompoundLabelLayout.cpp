/*
 * Computes a label's icon and text rectangles, treating each axis the same way. placeInBox
 * arranges text and icon inside a shared box by the text alignment. placeInView then positions
 * that box within the insets by the label's alignment, and both rectangles shift by the result.
 * The Label constructor gathers an Input through inputOf and delegates, so placement depends only
 * on the Input. Both axes' alignment enums reduce to Place so one set of helpers serves both.
 */
#include "ui/toolkit/layouts/CompoundLabelLayout.h"

#include <algorithm>

#include "ui/graphics/Font.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/Label.h"

namespace ui {

namespace {

// Where alignment puts something along one axis, the same rules serving both axes.
enum class Place { START, END, MIDDLE };

Place placeOf(HorizontalAlignment alignment) {
  // Any value other than left or right, centre included, gives MIDDLE.
  switch (alignment) {
    case ALIGN_HORIZONTAL_LEFT:
      return Place::START;
    case ALIGN_HORIZONTAL_RIGHT:
      return Place::END;
    case ALIGN_HORIZONTAL_CENTER:
      break;
  }
  return Place::MIDDLE;
}

Place placeOf(VerticalAlignment alignment) {
  switch (alignment) {
    case ALIGN_VERTICAL_TOP:
      return Place::START;
    case ALIGN_VERTICAL_BOTTOM:
      return Place::END;
    case ALIGN_VERTICAL_CENTER:
      break;
  }
  return Place::MIDDLE;
}

// Puts the text at `textPlace` of the box it shares with the icon along one axis (the icon on
// the other side, or both centred on each other); answers the box's length.
double placeInBox(Place textPlace, double gap, double& textAt, double textLength, double& iconAt,
                  double iconLength) {
  switch (textPlace) {
    case Place::START:
      // With text 40, gap 4 and icon 16, the icon goes at 44 and the box is 60.
      textAt = 0;
      iconAt = textLength + gap;
      return textLength + iconLength + gap;
    case Place::END:
      iconAt = 0;
      textAt = iconLength + gap;
      return iconLength + textLength + gap;
    case Place::MIDDLE:
      break;
  }
  // MIDDLE centres both on the longer of the two with no gap: text 40 and icon 16 give a box of
  // 40, text at 0 and icon at 12.
  double const box = std::max(iconLength, textLength);
  textAt = box / 2 - textLength / 2;
  iconAt = box / 2 - iconLength / 2;
  return box;
}

// Where a box of `length` starts in a view of `viewLength` that starts at `viewStart`.
double placeInView(Place place, double viewStart, double viewLength, double length) {
  switch (place) {
    case Place::START:
      break;
    case Place::END:
      // The box's far edge meets the view's far edge; a box longer than the view starts before
      // viewStart.
      return viewStart + (viewLength - length);
    case Place::MIDDLE:
      return viewStart + (viewLength / 2 - length / 2);
  }
  return viewStart;
}

}  // namespace

CompoundLabelLayout::CompoundLabelLayout(Input const& input) {
  Rectangle& icon = iconBox_;
  Rectangle& text = textBox_;
  if (input.icon != nullptr) {
    // Only with an icon does the icon box receive a size.
    icon.setSize(input.icon->getWidth(), input.icon->getHeight());
  }
  // The text box always takes the font's height, even with no text, so a centred box is at least
  // that tall.
  text.setSize(input.metrics.stringWidth(input.text), input.metrics.getHeight());
  double const viewWidth = input.width - input.insets.left - input.insets.right;
  double const viewHeight = input.height - input.insets.top - input.insets.bottom;
  bool const hasText = input.text != nullptr && input.text[0] != '\0';
  // The gap only separates two things; with no icon or no text it is 0 and a lone item is not
  // shifted.
  double const gap = input.icon != nullptr && hasText ? input.iconTextGap : 0;

  // Horizontal text alignment RIGHT maps to END, putting the icon at 0 and the text after it.
  double const boxWidth =
      placeInBox(placeOf(input.horizontalTextAlignment), gap, text.x, text.width, icon.x, icon.width);
  double const boxHeight =
      placeInBox(placeOf(input.verticalTextAlignment), gap, text.y, text.height, icon.y, icon.height);
  // A view 100 wide starting at inset 5 with a box of 60 placed MIDDLE gives dx = 5 + 50 - 30 =
  // 25.
  double const dx = placeInView(placeOf(input.horizontalAlignment), input.insets.left, viewWidth, boxWidth);
  double const dy = placeInView(placeOf(input.verticalAlignment), input.insets.top, viewHeight, boxHeight);
  // Both boxes move by the same offset, so their arrangement inside the box is kept.
  icon.translate(dx, dy);
  text.translate(dx, dy);
}

CompoundLabelLayout::CompoundLabelLayout(Label const& label) : CompoundLabelLayout(inputOf(label)) {}

CompoundLabelLayout::Input CompoundLabelLayout::inputOf(Label const& label) {
  Input input;
  input.insets = label.getInsets();
  input.width = label.getWidth();
  input.height = label.getHeight();
  input.icon = label.getIconOnShow();
  input.text = label.getText();
  input.metrics = label.getFontMetrics(*label.getFont());
  input.horizontalAlignment = label.getHorizontalAlignment();
  input.verticalAlignment = label.getVerticalAlignment();
  input.horizontalTextAlignment = label.getHorizontalTextAlignment();
  input.verticalTextAlignment = label.getVerticalTextAlignment();
  input.iconTextGap = label.getIconTextGap();
  return input;
}

}  // namespace ui
