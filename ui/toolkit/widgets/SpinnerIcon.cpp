/*
 * Paints a wrapped icon rotated about the centre of a square as wide as the icon's diagonal. The
 * angle is the fractional part of the event time, quantised when a step count is set.
 */
#include "ui/toolkit/widgets/SpinnerIcon.h"

#include <cmath>

#include "ui/graphics/Graphics2d.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "util/Log.h"

namespace ui {

void SpinnerIcon::setIcon(Icon* icon) {
  // Walks down through nested spinners, so a cycle is caught however deep it is.
  for (Icon const* shown = icon; shown != nullptr;) {
    if (shown == this) {
      util::Log::log(util::LOG_LEVEL_WARNING, "SpinnerIcon::setIcon: an icon that shows the spinner itself; refused.");
      return;
    }
    auto const* spinner = dynamic_cast<SpinnerIcon const*>(shown);
    shown = spinner != nullptr ? spinner->getIcon() : nullptr;
  }
  icon_.reset(icon);
}

int SpinnerIcon::getDiagonal() const {
  if (!icon_) {
    return 0;
  }
  double const width = icon_->getWidth();
  double const height = icon_->getHeight();
  // Truncated: 30 by 40 gives 50, and 10 by 10 gives 14.
  return static_cast<int>(std::sqrt(width * width + height * height));
}

void SpinnerIcon::paint(Graphics& g, int x, int y) {
  auto* g2 = dynamic_cast<Graphics2d*>(&g);
  if (!icon_ || g2 == nullptr) {
    return;
  }
  // Only the fraction of the current second is kept. For example, 12.3 becomes 0.3 of a turn.
  double turn = EventDispatcher::getCurrentEventTime();
  turn -= std::floor(turn);
  if (stepCount_ != 0) {
    // With 8 steps, 0.3 becomes floor(2.4) / 8 = 0.25, so the icon jumps in quarter-second
    // eighths.
    turn = std::floor(turn * stepCount_) / stepCount_;
  }
  // Restored afterwards: whoever paints the icon (a label) goes on drawing in its own space.
  AffineTransform const saved = g2->getTransform();
  // The width is the diagonal, so this is the centre of the square the icon owns.
  float const halfDiagonal = static_cast<float>(getWidth()) * 0.5f;
  g2->translate(static_cast<float>(x) + halfDiagonal, static_cast<float>(y) + halfDiagonal);
  g2->transform(AffineTransform::getRotateInstance(turn * 360.0));
  // Shifts the icon so that its own centre sits on the rotation point before it is painted at (0,
  // 0).
  g2->translate(-0.5f * static_cast<float>(icon_->getWidth()),
                -0.5f * static_cast<float>(icon_->getHeight()));
  icon_->paint(g, 0, 0);
  g2->setTransform(saved);
}

}  // namespace ui
