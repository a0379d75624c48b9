/*
 * Measures and paints menu items by configuring a button label from the item's state, with the
 * same arguments for measuring and for painting so the two sizes agree. The armed state picks both
 * the face colour (the background set at install time, or transparent) and the text colour.
 */
#include "ui/toolkit/widgets/menus/MenuItemUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"
#include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"

namespace ui {

MenuItemUi::MenuItemUi() : font_(util::Ref<Font>::adopt(new Font("SansSerif", 0, 14))) {}

Dimension MenuItemUi::getPreferredSize(Component const& c) const {
  auto const* item = dynamic_cast<AbstractButton const*>(&c);
  if (item == nullptr) {
    return Dimension(0, 0);
  }
  // Example: a 60x16 label with insets of 2 on each side gives 60 + 4 + 40 = 104 by 16 + 4 + 4 =
  // 24.
  ConstButtonLabel label(c.getGraphics());
  ButtonUi::configureLabel(label, *item, getTextColor(*item), ButtonUi::chooseIcon(*item), true);
  Dimension const size = label.getPreferredSize();
  Insets const insets = c.getInsets();
  return Dimension(size.width + insets.left + insets.right + HORIZONTAL_PADDING,
                   size.height + insets.top + insets.bottom + VERTICAL_PADDING);
}

void MenuItemUi::installUi(Component& c) {
  c.setOpaque(false);
  if (auto* item = dynamic_cast<AbstractButton*>(&c)) {
    item->setHorizontalAlignment(ALIGN_HORIZONTAL_LEFT);
  }
  // The background is painted only while armed, so it serves as the highlight.
  c.setBackgroundColor(Color(0.37f, 0.53f, 0.98f, 1.0f));
  c.setFont(font_.get());
}

void MenuItemUi::paint(Graphics& g, Component const& c) {
  auto const* item = dynamic_cast<AbstractButton const*>(&c);
  if (item == nullptr) {
    return;
  }
  ButtonModel const* model = item->getModel();
  bool const armed = model != nullptr && model->isArmed();
  ButtonUi::paintFace(g, *item, armed ? item->getBackgroundColor() : Color(0, 0, 0, 0));
  ButtonLabel label(&g);
  ButtonUi::configureLabel(label, *item, getTextColor(*item), ButtonUi::chooseIcon(*item), true);
  int const dx = c.getInsets().left + LABEL_INDENT;
  // Centres the label vertically: a 24-high item and a 16-high label give dy 4. The translation is
  // undone after painting.
  int const dy = (c.getHeight() - label.getHeight()) / 2;
  g.translate(dx, dy);
  label.paint(g);
  g.translate(-dx, -dy);
}

Color MenuItemUi::getTextColor(AbstractButton const& item) {
  ButtonModel const* model = item.getModel();
  if (model != nullptr && model->isArmed()) {
    return Color(0.95f, 0.95f, 0.95f, 1.0f);
  }
  Color const foreground = item.getForegroundColor();
  // Disabled text takes three brighter steps.
  return item.isEnabled() ? foreground : foreground.brighter().brighter().brighter();
}

}  // namespace ui
