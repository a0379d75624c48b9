/*
 * Builds a fresh label for each row, styled from the list, and lets its text measurement borrow
 * the graphics of the component it renders for.
 */
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"

#include <string>

#include "ui/toolkit/widgets/lists/List.h"

namespace ui {

DefaultListCellRenderer::CellLabel::CellLabel(Component* measuredBy) {
  measuredBy_.reset(measuredBy);
}

// Null when the measuring component was never given or is gone, leaving the label with no graphics
// to measure with.
Graphics* DefaultListCellRenderer::CellLabel::getGraphics() const {
  Component const* measuredBy = measuredBy_.get();
  return measuredBy != nullptr ? measuredBy->getGraphics() : nullptr;
}

util::Ref<Component> DefaultListCellRenderer::createListCellRendererComponent(List* list, Object* value, int,
                                                                              bool isSelected, bool) {
  // The list passed in becomes the measuring component. A null list also leaves the label's own
  // font and colours untouched.
  auto label = util::Ref<CellLabel>::adopt(new CellLabel(list));
  label->setHorizontalAlignment(horizontalAlignment_);
  label->setText(value != nullptr ? value->toString().c_str() : "");
  if (list != nullptr) {
    label->setFont(list->getFont());
    label->setForegroundColor(isSelected ? list->getSelectionForeground() : list->getForegroundColor());
    label->setBackgroundColor(isSelected ? list->getSelectionBackground() : list->getBackgroundColor());
  }
  // The label is in no tree to lay it out, so it is handed back already at its preferred size.
  label->setSize(label->getPreferredSize());
  return label;
}

}  // namespace ui
