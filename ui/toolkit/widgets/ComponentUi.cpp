/*
 * Default delegate behaviour: a hit is any point inside the component's bounds, and update resets
 * the blend and colour state, fills opaque components with their background, then calls the
 * overridable paint.
 */
#include "ui/toolkit/widgets/ComponentUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Component.h"

namespace ui {

bool ComponentUi::contains(Component const& c, int x, int y) const {
  return c.getBounds().contains(x, y);
}

void ComponentUi::update(Graphics& g, Component const& c) {
  g.setColorMask(true, true, true, true);
  g.setBlendFactors(BLEND_FACTOR_SRC_ALPHA, BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  g.setColor(c.getBackgroundColor());
  g.setColorModulateEnabled(false);
  if (c.isOpaque()) {
    g.fillRect(0, 0, c.getWidth(), c.getHeight());
  }
  paint(g, c);
}

}  // namespace ui
