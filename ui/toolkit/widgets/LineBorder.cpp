/*
 * Draws the frame over exactly the rectangle it is given, with the line width taken from the
 * thickness and a corner radius fixed at 5 on both axes.
 */
#include "ui/toolkit/widgets/LineBorder.h"

#include "ui/graphics/Graphics.h"

namespace ui {

void LineBorder::paintBorder(Component const&, Graphics& g, int x, int y, int width, int height) {
  g.setColor(color_);
  g.setLineWidth(static_cast<float>(thickness_));
  if (roundedCorners_) {
    g.drawRoundRect(x, y, width, height, 5, 5);
  } else {
    g.drawRect(x, y, width, height);
  }
}

}  // namespace ui
