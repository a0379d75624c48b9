/*
 * Gives each panel a PanelUi look and an empty border of five units on every side, and holds the
 * panel's background image.
 */
#include "ui/Panel.h"

#include "ui/EmptyBorder.h"
#include "ui/Image.h"
#include "ui/PanelUi.h"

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
