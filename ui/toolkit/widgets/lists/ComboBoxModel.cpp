/*
 * Extends the default list model with one selected element. Removing that element clears the
 * selection, and each new selection is announced as a contents change at its index.
 */
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"

#include "util/Log.h"

namespace ui {

void ComboBoxModel::removeElementAt(unsigned int index) {
  // The range check keeps getElementAt within the elements; the selection is cleared before the
  // base removal runs.
  if (index < getSize() && getElementAt(index) == selectedItem_) {
    selectedItem_ = nullptr;
  }
  DefaultListModel::removeElementAt(index);
}

void ComboBoxModel::removeAllElements() {
  while (getSize() > 0) {
    // From the end, so each index stays valid after the previous removal.
    removeElementAt(getSize() - 1);
  }
}

int ComboBoxModel::getIndexOf(Object* item) const {
  int const index = indexOf(item);
  return index >= 0 ? index : 0;
}

void ComboBoxModel::setSelectedItem(Object* item) {
  if (item == selectedItem_) {
    return;
  }
  if (getSize() == 0) {
    util::Log::log(util::LOG_LEVEL_WARNING, "ComboBoxModel::setSelectedItem: the model is empty; refused.");
    return;
  }
  int const index = getIndexOf(item);
  selectedItem_ = getElementAt(static_cast<unsigned int>(index));
  fireContentsChanged(index, index);
}

}  // namespace ui
