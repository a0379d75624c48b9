/*
 * Gives a separator its own SeparatorUi when it is built, and lays out and repaints again only
 * when the orientation really changes.
 */
#include "ui/toolkit/widgets/Separator.h"

#include "ui/toolkit/widgets/SeparatorUi.h"

namespace ui {

Separator::Separator(Orientation orientation) : orientation_(orientation) {
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new SeparatorUi());
  setUi(ui.get());
}

void Separator::setOrientation(Orientation orientation) {
  if (orientation == orientation_) {
    return;
  }
  orientation_ = orientation;
  // Revalidates because the delegate's minimum, preferred and maximum sizes depend on the
  // orientation.
  revalidate();
  repaint();
}

}  // namespace ui
