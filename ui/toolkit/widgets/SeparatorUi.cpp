/*
 * Sizes a separator as one unit across its orientation plus insets, unbounded along it, and paints
 * one unsmoothed line inside the insets in the foreground colour.
 */
#include "ui/toolkit/widgets/SeparatorUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Separator.h"

namespace ui {

namespace {

// Any other component gives false here, so every method treats it as horizontal.
bool isVertical(Component const& c) {
  auto const* separator = dynamic_cast<Separator const*>(&c);
  return separator != nullptr && separator->getOrientation() == ORIENT_VERTICAL;
}

}  // namespace

// With insets of 2 on every side, a vertical separator is capped at 5 wide and grows without limit
// in height.
Dimension SeparatorUi::getMaximumSize(Component const& c) const {
  Insets const insets = c.getInsets();
  if (isVertical(c)) {
    return Dimension(insets.left + insets.right + 1, Dimension::MAX_HEIGHT);
  }
  return Dimension(Dimension::MAX_WIDTH, insets.top + insets.bottom + 1);
}

// The extra unit is added only across the line. Along it the minimum is the insets alone, so the
// line may shrink to nothing.
Dimension SeparatorUi::getMinimumSize(Component const& c) const {
  Insets const insets = c.getInsets();
  if (isVertical(c)) {
    return Dimension(insets.left + insets.right + 1, insets.top + insets.bottom);
  }
  return Dimension(insets.left + insets.right, insets.top + insets.bottom + 1);
}

Dimension SeparatorUi::getPreferredSize(Component const& c) const {
  Insets const insets = c.getInsets();
  return Dimension(insets.left + insets.right + 1, insets.top + insets.bottom + 1);
}

void SeparatorUi::installUi(Component& c) {
  // Overwrites any foreground colour set before the delegate was installed.
  c.setForegroundColor(Color(0.54f, 0.54f, 0.54f, 1.0f));
}

void SeparatorUi::paint(Graphics& g, Component const& c) {
  Insets const insets = c.getInsets();
  // The matching translate at the end undoes this, so the caller's coordinates are left unchanged.
  g.translate(insets.left, insets.top);
  g.setLineSmoothingEnabled(false);
  g.setLineWidth(1);
  g.setColor(c.getForegroundColor());
  if (isVertical(c)) {
    // The line spans the inner length. For example, a height of 100 with insets of 2 draws from 0
    // to 96.
    g.drawLine(0, 0, 0, c.getHeight() - insets.top - insets.bottom);
  } else {
    g.drawLine(0, 0, c.getWidth() - insets.left - insets.right, 0);
  }
  g.translate(-insets.left, -insets.top);
}

}  // namespace ui
