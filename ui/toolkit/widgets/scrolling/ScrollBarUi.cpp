/*
 * Gives a scroll bar its preferred, minimum and maximum sizes and paints its thumb. It also
 * computes the thumb rectangle, which ScrollBar uses to tell presses before, on and after the
 * thumb. The thumb's position and length are the model's value and extent scaled by the bar's
 * length over the range.
 */
#include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"

#include <algorithm>
#include <cmath>

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"

namespace ui {

namespace {

Color const kThumbColor(1.0f, 0.0f, 0.0f, 0.8f);
// A thumb thinner or shorter than this is not drawn.
constexpr int kSmallestPaintedThumb = 8;
constexpr int kThickness = 12;
constexpr int kLength = 40;

// A component that is not a ScrollBar is sized as a vertical bar.
bool isVertical(Component const& c) {
  auto const* bar = dynamic_cast<ScrollBar const*>(&c);
  return bar == nullptr || bar->getOrientation() == ORIENT_VERTICAL;
}

}  // namespace

Dimension ScrollBarUi::getMaximumSize(Component const& c) const {
  Dimension const preferred = getPreferredSize(c);
  return isVertical(c) ? Dimension(preferred.width, Dimension::MAX_HEIGHT)
                       : Dimension(Dimension::MAX_WIDTH, preferred.height);
}

// Along the bar, the minimum is 24 plus the insets on that axis.
Dimension ScrollBarUi::getMinimumSize(Component const& c) const {
  Dimension const preferred = getPreferredSize(c);
  Insets const insets = c.getInsets();
  return isVertical(c) ? Dimension(preferred.width, insets.top + insets.bottom + 24)
                       : Dimension(insets.left + insets.right + 24, preferred.height);
}

Dimension ScrollBarUi::getPreferredSize(Component const& c) const {
  Insets const insets = c.getInsets();
  Dimension const size = isVertical(c) ? Dimension(kThickness, kLength) : Dimension(kLength, kThickness);
  return Dimension(size.width + insets.left + insets.right, size.height + insets.top + insets.bottom);
}

void ScrollBarUi::paint(Graphics& g, Component const& c) {
  auto const* bar = dynamic_cast<ScrollBar const*>(&c);
  std::optional<Rectangle> const thumb = bar != nullptr ? getThumbBounds(*bar) : std::nullopt;
  // The thumb is at least 14 long, so the size check only skips painting on a bar less than 8
  // across.
  if (!thumb || thumb->getWidth() < kSmallestPaintedThumb || thumb->getHeight() < kSmallestPaintedThumb) {
    return;
  }
  g.setColor(kThumbColor);
  g.fillRoundRect(thumb->getX(), thumb->getY(), thumb->getWidth(), thumb->getHeight(), 4, 4);
}

std::optional<Rectangle> ScrollBarUi::getThumbBounds(ScrollBar const& bar) {
  double const range = static_cast<double>(bar.getMaximum()) - bar.getMinimum();
  if (range <= 0) {
    return std::nullopt;
  }
  bool const vertical = bar.getOrientation() == ORIENT_VERTICAL;
  int const length = vertical ? bar.getHeight() : bar.getWidth();
  // Example: a vertical bar 200 high over 0 to 100 has a scale of 2. Extent 10 and value 40 give a
  // thumb 20 long starting at 80. Extent 2 would give a length of 4, which is raised to 14.
  double const scale = length / range;
  // Both lie within [0, length] unless the minimum length applies, so they fit an int.
  int const thumbLength =
      std::max(static_cast<int>(std::trunc(bar.getVisibleAmount() * scale)), MINIMUM_THUMB_LENGTH);
  auto const start =
      static_cast<int>(std::trunc((static_cast<double>(bar.getValue()) - bar.getMinimum()) * scale));
  if (vertical) {
    return Rectangle(0, start, bar.getWidth(), thumbLength);
  }
  return Rectangle(start, 0, thumbLength, bar.getHeight());
}

}  // namespace ui
