#include "ui/DefaultListCellRenderer.h"

#include <string>

#include "ui/List.h"

namespace ui {

DefaultListCellRenderer::_Label::_Label(Component* measuredBy) {
  measuredBy_.reset(measuredBy);
}

Graphics* DefaultListCellRenderer::_Label::getGraphics() const {
  Component const* measuredBy = measuredBy_.get();
  return measuredBy != nullptr ? measuredBy->getGraphics() : nullptr;
}

Component* DefaultListCellRenderer::getListCellRendererComponent(List* list, Object* value, int,
                                                                 bool isSelected, bool) {
  auto* label = new _Label(list);
  label->setHorizontalAlignment(horizontalAlignment_);
  label->setText(value != nullptr ? value->toString().c_str() : "");
  if (list != nullptr) {
    label->setFont(list->getFont());
    label->setForegroundColor(isSelected ? list->getSelectionForeground() : list->getForegroundColor());
    label->setBackgroundColor(isSelected ? list->getSelectionBackground() : list->getBackgroundColor());
  }
  label->setSize(label->getPreferredSize());
  return label;
}

}  // namespace ui
