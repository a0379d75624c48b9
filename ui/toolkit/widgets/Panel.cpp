/*
 * Builds a panel that paints through its own PanelUi inside a 5-unit empty border, and holds its
 * background image through a reference.
 */
#include "ui/toolkit/widgets/Panel.h"

#include "ui/graphics/Image.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/PanelUi.h"

namespace ui {

Panel::Panel() {
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new PanelUi());
  setUi(ui.get());
  util::Ref<Border> const border = util::Ref<Border>::adopt(new EmptyBorder(5, 5, 5, 5));
  setBorder(border.get());
}

Panel::~Panel() = default;

void Panel::setBackgroundImage(Image* image) {
  backgroundImage_.reset(image);
}

}  // namespace ui
