/*
 * Measures and paints a Label through a CompoundLabelLayout built anew on every call, so the size
 * it reports and the places it paints follow the label's current icon, text and insets.
 */
#include "ui/toolkit/widgets/LabelUi.h"

#include "ui/graphics/Graphics.h"
#include "ui/toolkit/layouts/CompoundLabelLayout.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/Label.h"

namespace ui {

Dimension LabelUi::getPreferredSize(Component const& c) const {
  auto const* label = dynamic_cast<Label const*>(&c);
  if (label == nullptr) {
    return Dimension(0, 0);
  }
  CompoundLabelLayout const layout(*label);
  // The union counts both boxes wherever the layout put them, so any overlap is counted once and
  // any gap between them is counted too.
  Rectangle const box = layout.getIconBox().getUnion(layout.getTextBox());
  Insets const insets = label->getInsets();
  return Dimension(box.width + insets.left + insets.right, box.height + insets.top + insets.bottom);
}

void LabelUi::paint(Graphics& g, Component const& c) {
  auto const* label = dynamic_cast<Label const*>(&c);
  if (label == nullptr) {
    return;
  }
  CompoundLabelLayout const layout(*label);
  // The icon goes first, so text drawn over an overlapping icon stays on top. The colour is set
  // even when the text is null.
  if (Icon* icon = label->getIconOnShow()) {
    icon->paint(g, static_cast<int>(layout.getIconBox().x), static_cast<int>(layout.getIconBox().y));
  }
  g.setColor(label->getForegroundColor());
  if (char const* text = label->getText()) {
    g.drawString(text, static_cast<int>(layout.getTextBox().x), static_cast<int>(layout.getTextBox().y));
  }
}

}  // namespace ui
