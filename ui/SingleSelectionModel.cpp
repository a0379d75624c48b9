/*
 * Keeps one selected index and tells every change listener, with this model as the source, only
 * when the index actually changes.
 */
#include "ui/SingleSelectionModel.h"

#include "ui/ChangeEvent.h"

namespace ui {

void SingleSelectionModel::setSelectedIndex(int index) {
  if (index == selectedIndex_) {
    return;
  }
  selectedIndex_ = index;
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
