/*
 * Paints the text-field frame in coordinates translated to the given area, and restores the
 * translation at the end.
 */
#include "ui/toolkit/widgets/text/TextFieldBorder.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/LookAndFeel.h"

namespace ui {

void TextFieldBorder::paintBorder(Component const& c, Graphics& g, int x, int y, int width, int height) {
  LookAndFeel* lookAndFeel = LookAndFeel::getLookAndFeel();
  // These are the 2-unit insets on each side: a 100-wide area leaves 96 for the content.
  int const contentWidth = width - 4;
  int const contentHeight = height - 4;
  g.translate(x, y);
  g.setColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_TEXT_FIELD_FRAME));
  g.drawRect(1, 1, contentWidth + 1, contentHeight + 1);
  if (c.isEnabled()) {
    g.setColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_TEXT_FIELD_SHADOW));
    g.drawLine(1, 0, contentWidth + 2, 0);
  }
  if (c.hasFocus()) {
    g.setColor(lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_SELECTION));
    // Spans the whole area, since contentWidth + 4 is the given width.
    g.drawRect(0, 0, contentWidth + 4, contentHeight + 4);
  }
  g.translate(-x, -y);
}

}  // namespace ui
