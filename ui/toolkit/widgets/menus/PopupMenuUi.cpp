/*
 * Sets up a popup menu's look and paints it as a filled rounded panel with a grey outline.
 */
#include "ui/toolkit/widgets/menus/PopupMenuUi.h"

#include "ui/graphics/BlendFactor.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Component.h"

namespace ui {

void PopupMenuUi::installUi(Component& c) {
  // Painted whole by paint(): a square background fill would hide the rounded corners.
  c.setOpaque(false);
  c.setBackgroundColor(Color(0.98f, 0.98f, 0.98f, 1.0f));
}

void PopupMenuUi::paint(Graphics& g, Component const& c) {
  int const width = c.getWidth();
  int const height = c.getHeight();
  g.setColorMask(true, true, true, true);
  // Standard alpha blending, so a translucent background colour mixes with whatever lies under the
  // menu.
  g.setBlendFactors(BLEND_FACTOR_SRC_ALPHA, BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  g.setColor(c.getBackgroundColor());
  g.setColorModulateEnabled(false);
  g.fillRoundRect(0, 0, width, height, CORNER_RADIUS, CORNER_RADIUS);
  g.setColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
  // The outline is drawn after the fill so that it lies on top of the fill's edge.
  g.drawRoundRect(0, 0, width, height, CORNER_RADIUS, CORNER_RADIUS);
}

}  // namespace ui
